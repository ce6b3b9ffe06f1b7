#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <vector>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/DocumentLimits.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "support/RegressionFiles.h"

namespace {

using Archive = VCCompressionArchive;

// Nodes (the root included) plus values, counted through the tree's own
// interface rather than the reader's count.
qint64 CountItems(const VCClassProperty& node)
{
    qint64 items = 1 + node.GetValueCount();
    for (int i = 0; i < node.GetChildCount(); ++i)
        items += CountItems(*node.GetChildAt(i));
    return items;
}

// The crafted tree of the fault: a root holding count empty nodes, one to
// a line so that a refusal's line shows how far the reader went.
QByteArray ManyEmptyNodes(qint64 count)
{
    QByteArray xml = "<properties version=\"1\">\n";
    xml.reserve(xml.size() + count * 16 + 16);
    for (qint64 i = 0; i < count; ++i)
        xml += "<node key=\"\"/>\n";
    xml += "</properties>\n";
    return xml;
}

// A package written by the project's own writer (members deflated).
QByteArray MakePackage(const std::vector<std::pair<QString, QByteArray>>& members)
{
    CMemFile file;
    Archive archive;
    EXPECT_EQ(archive.NewArchive(&file), Archive::kOk);
    for (const auto& [name, bytes] : members)
        EXPECT_EQ(archive.AddFile(CString(name), bytes.constData(), bytes.size()), Archive::kOk);
    EXPECT_TRUE(archive.CloseArchive());
    return file.GetBuffer();
}

// What a caller holds before a load: a fork with content of its own.
void FillHeldStore(VCPropertyForkStore& store)
{
    VCClassProperty* kept = store.GetFork(u"document");
    kept->SetClassName(u"Tree");
    kept->SetValue(u"Label", CVariant(u"held"));
    kept->AddChildNode(u"_item")->SetValue(u"Index", CVariant(1));
}

void ExpectHeldStore(const VCPropertyForkStore& store)
{
    VCPropertyForkStore held;
    FillHeldStore(held);
    ASSERT_EQ(store.GetForkCount(), 1);
    ASSERT_NE(store.FindFork(u"document"), nullptr);
    EXPECT_TRUE(*store.FindFork(u"document") == *held.FindFork(u"document"));
}

QByteArray TreeWithValues(int values)
{
    VCClassProperty tree;
    for (int i = 0; i < values; ++i)
        tree.SetValue(CString(QString::number(i)), CVariant(i));
    return VCPropertyXml::Write(tree);
}

} // namespace

TEST(PropertyTreeBudget, TreeAtTheCapLoadsOneOverIsRefused)
{
    struct Case
    {
        const char* name;
        std::function<void(VCClassProperty&)> build;
    };
    const std::vector<Case> cases = {
        {"root only", [](VCClassProperty&) {}},
        {"values",
         [](VCClassProperty& root) {
             for (int i = 0; i < 5; ++i)
                 root.SetValue(CString(QString::number(i)), CVariant(i));
         }},
        {"empty nodes",
         [](VCClassProperty& root) {
             for (int i = 0; i < 5; ++i)
                 root.AddChildNode(u"_item");
         }},
        {"nested nodes with values",
         [](VCClassProperty& root) {
             VCClassProperty* node = &root;
             for (int i = 0; i < 6; ++i) {
                 node = node->AddChildNode(u"n");
                 node->SetClassName(u"Layer");
                 node->SetValue(u"Index", CVariant(i));
                 node->SetValue(u"Label", CVariant(u"x"));
             }
         }},
    };
    for (const Case& c : cases) {
        VCClassProperty tree;
        c.build(tree);
        const QByteArray xml = VCPropertyXml::Write(tree);
        const qint64 items = CountItems(tree);

        VCClassPropertySession session;
        VCClassProperty* root = session.GetRoot();
        session.SetMaxItems(items);
        EXPECT_NO_THROW(VCPropertyXml::Read(xml, *root)) << c.name;
        EXPECT_TRUE(*root == tree) << c.name;

        // One under what the tree holds: refused, the earlier content kept.
        session.SetMaxItems(items - 1);
        root->SetValue(u"Before", CVariant(7));
        VCClassProperty before;
        before.CopyFrom(*root);
        EXPECT_THROW(VCPropertyXml::Read(xml, *root), VCPropertyXmlException) << c.name;
        EXPECT_TRUE(*root == before) << c.name;
    }
}

TEST(PropertyTreeBudget, ExplicitBudgetIsSpentOnlyBySuccessfulReads)
{
    const QByteArray four = TreeWithValues(3); // root and three values
    VCClassProperty root;
    qint64 items = 6;
    VCPropertyXml::Read(four, root, items);
    EXPECT_EQ(items, 2);
    EXPECT_EQ(root.GetValueCount(), 3);
    EXPECT_THROW(VCPropertyXml::Read(four, root, items), VCPropertyXmlException);
    EXPECT_EQ(items, 2);
    EXPECT_EQ(root.GetValueCount(), 3);
    // A text refused for another reason leaves the budget too.
    EXPECT_THROW(VCPropertyXml::Read("<properties version=\"1\"><oops/></properties>", root, items),
                 VCPropertyXmlException);
    EXPECT_EQ(items, 2);
}

TEST(PropertyTreeBudget, ForksOfOneLoadShareTheCap)
{
    // Three forks of four items each: each alone is far under the cap, together over it.
    const QByteArray fork = TreeWithValues(3);
    const QByteArray package =
        MakePackage({{u"document.xml"_qs, fork}, {u"summary.xml"_qs, fork}, {u"story1.xml"_qs, fork}});
    struct Case
    {
        qint64 cap;
        bool loads;
    };
    for (const Case& c : {Case{12, true}, Case{11, false}}) {
        VCClassPropertySession session;
        session.SetMaxItems(c.cap);
        VCPropertyForkStore store(&session);
        FillHeldStore(store);
        CMemFile file(package);
        Archive archive;
        ASSERT_EQ(archive.OpenArchive(&file), Archive::kOk);
        if (c.loads) {
            EXPECT_EQ(XMLLoadAllForksFromArchive(store, archive), 3) << c.cap;
            EXPECT_EQ(store.GetForkCount(), 3) << c.cap;
        } else {
            EXPECT_THROW(XMLLoadAllForksFromArchive(store, archive), VCPropertyXmlException) << c.cap;
            ExpectHeldStore(store);
        }
    }

    // One fork read by name has the whole cap to itself.
    VCClassPropertySession session;
    session.SetMaxItems(4);
    VCPropertyForkStore store(&session);
    CMemFile file(package);
    Archive archive;
    ASSERT_EQ(archive.OpenArchive(&file), Archive::kOk);
    EXPECT_TRUE(GetFromXMLInArchive(store, u"summary", archive));
    session.SetMaxItems(3);
    store.Clear();
    FillHeldStore(store);
    EXPECT_THROW(GetFromXMLInArchive(store, u"document", archive), VCPropertyXmlException);
    ExpectHeldStore(store);
}

TEST(PackageBudget, ManyEmptyNodesAreRefusedAtTheCapWithoutReadingOn)
{
    // The crafted package scaled down: the reader must refuse it before it
    // builds a node, not build the whole member and count afterwards.
    constexpr qint64 kCap = 5000;
    constexpr qint64 kNodes = 8 * kCap;
    const QByteArray package = MakePackage({{u"document.xml"_qs, ManyEmptyNodes(kNodes)}});
    EXPECT_LT(package.size(), kNodes); // far smaller than what it expands to

    VCClassPropertySession session;
    session.SetMaxItems(kCap);
    VCPropertyForkStore store(&session);
    FillHeldStore(store);
    CMemFile file(package);
    Archive archive;
    ASSERT_EQ(archive.OpenArchive(&file), Archive::kOk);
    try {
        XMLLoadAllForksFromArchive(store, archive);
        ADD_FAILURE() << "the package loaded";
    } catch (const VCPropertyXmlException& e) {
        // Counted before reading: the refusal names the limit, not a node.
        EXPECT_EQ(e.m_strMessage, Kernel::OverLimitReason(Kernel::DocumentLimit::PropertyItems));
        EXPECT_EQ(e.m_nLine, 1);
    }
    ExpectHeldStore(store);
    EXPECT_EQ(archive.GetLastError(), Archive::kOk); // the package itself is sound
}

TEST(PackageBudget, MembersTogetherOverTheExpandedCapAreRefused)
{
    const QByteArray fork = TreeWithValues(40);
    const QByteArray package =
        MakePackage({{u"document.xml"_qs, fork}, {u"summary.xml"_qs, fork}, {u"story1.xml"_qs, fork}});
    const qint64 all = 3 * fork.size();
    struct Case
    {
        qint64 cap;
        bool loads;
    };
    for (const Case& c : {Case{all, true}, Case{all - 1, false}}) {
        CMemFile file(package);
        Archive archive;
        ASSERT_EQ(archive.OpenArchive(&file), Archive::kOk);
        archive.SetMaxExpandedSize(c.cap);
        VCPropertyForkStore store;
        FillHeldStore(store);
        if (c.loads) {
            EXPECT_EQ(XMLLoadAllForksFromArchive(store, archive), 3) << c.cap;
            EXPECT_EQ(archive.GetExpandedSize(), all) << c.cap;
        } else {
            EXPECT_THROW(XMLLoadAllForksFromArchive(store, archive), CArchiveException) << c.cap;
            EXPECT_EQ(archive.GetLastError(), Archive::kMemberTooLarge) << c.cap;
            ExpectHeldStore(store);
        }
    }

    // Each member alone fits; the one that would pass the cap is refused
    // before it is expanded, and a new load starts a new budget.
    CMemFile file(package);
    Archive archive;
    archive.SetMaxExpandedSize(2 * fork.size());
    ASSERT_EQ(archive.OpenArchive(&file), Archive::kOk);
    QByteArray bytes;
    EXPECT_TRUE(archive.Extract(u"document.xml", bytes));
    EXPECT_TRUE(archive.Extract(u"document.xml", bytes)); // read again, paid again
    EXPECT_FALSE(archive.Extract(u"summary.xml", bytes));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(archive.GetLastError(), Archive::kMemberTooLarge);
    EXPECT_EQ(archive.GetExpandedSize(), 2 * fork.size());
    ASSERT_EQ(archive.OpenArchive(&file), Archive::kOk);
    EXPECT_EQ(archive.GetExpandedSize(), 0);
    EXPECT_TRUE(archive.Extract(u"summary.xml", bytes));
    EXPECT_EQ(bytes, fork);
}

// The fault's package at full size: small on disk, refused at the
// program's caps with the store unchanged; also the fuzz regression
// (written when TESSARY_FUZZ_REGRESSIONS names the folder).
TEST(PackageBudget, FullSizeManyEmptyNodesPackageStaysSmallAndIsRefused)
{
    const QByteArray package = MakePackage({{u"document.xml"_qs, ManyEmptyNodes(4000000)}});
    EXPECT_LT(package.size(), 1024 * 1024);
    SaveRegression("package", "many-empty-nodes.zip", package);

    // At the program's own caps (the fuzz replay reads it under lower ones).
    VCClassPropertySession session;
    ASSERT_EQ(session.GetMaxItems(), VCClassPropertySession::kDefaultMaxItems);
    VCPropertyForkStore store(&session);
    FillHeldStore(store);
    CMemFile file(package);
    Archive archive;
    ASSERT_EQ(archive.OpenArchive(&file), Archive::kOk);
    EXPECT_THROW(XMLLoadAllForksFromArchive(store, archive), VCPropertyXmlException);
    ExpectHeldStore(store);
}
