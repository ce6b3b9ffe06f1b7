#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <limits>
#include <memory>
#include <zip.h>

#include "commands/objects/EditObjectCmd.h"
#include "commands/objects/GroupObjectsCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/ObjectNesting.h"
#include "model/Selection.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModelSingle.h"
#include "model/shapes/GroupObject.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/DocumentLimitException.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/story/text/NoteNesting.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"
#include "support/story/StoryDump.h"

using Kernel::DocumentLimit;

namespace {

// The first page spread, where the nested drawables go, and the text.
std::string Dump(DornelDoc& doc)
{
    static const QRegularExpression sharedInfo(QStringLiteral("layerInfo=#[0-9]+"));
    return QString::fromStdString(DocumentDump::DumpTree(*doc.GetSpreads().GetAt(0)) +
                                  StoryDump::Root(*doc.GetStoryRoot()))
        .replace(sharedInfo, QStringLiteral("layerInfo=#"))
        .toStdString();
}

// The fixture's site with a story of its own, ready for objects and notes.
struct Site
{
    Site()
    {
        // The fixture's boxes are read back by class name.
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        doc.SetQuiet(true);
        story = doc.GetStoryRoot()->NewStory().get();
        story->SetText(CString(u"A story with notes."));
        layer = static_cast<Layer*>(fixture.Find(u"A")->GetParent());
    }
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    Story::CStory* story = nullptr;
    Layer* layer = nullptr;
};

// A chain of `levels` drawables on the layer, each inside the one before
// (groups, the last a plain drawable); answers the innermost.
DrawObject* AddNestedObjects(Site& site, int levels)
{
    DrawObject* holder = nullptr;
    for (int level = 1; level <= levels; ++level) {
        DrawObject* object = level < levels ? new GroupObject : new DrawObject;
        object->SetLabel(CString(QStringLiteral("level %1").arg(level)));
        if (holder)
            holder->AppendChild(object);
        else
            site.layer->AddObject(object, true);
        holder = object;
    }
    return holder;
}

Kernel::CPtr<const Story::CGlyphAtts> AttsOf(Story::CStory* story)
{
    return story->GetState(story->size() - 1).GetAttsPtr();
}

// Puts a footnote at the start of the story; answers its body.
Story::CStory* InsertNote(Story::CStory* story)
{
    Kernel::CPtr<Story::CGlyphNote> note(new Story::CGlyphNote(0));
    note->GetBody()->SetText(CString(u"note"));
    story->Insert(0, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(note.get()), AttsOf(story))});
    return note->GetBody();
}

// Notes `levels` deep in the site's story; answers the innermost body.
Story::CStory* AddNestedNotes(Site& site, int levels)
{
    Story::CStory* story = site.story;
    for (int level = 0; level < levels; ++level)
        story = InsertNote(story);
    return story;
}

class DocumentLimitsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldReporter =
            VCCompressionArchive::SetReporter([this](const CString& m) { reported << m.ToQString(); });
    }
    void TearDown() override
    {
        VCCompressionArchive::SetReporter(m_oldReporter);
        DornelDoc::SetMaxLoadItems(VCClassPropertySession::kDefaultMaxItems);
    }
    QString File(const char* name) const { return m_dir.File(QString::fromLatin1(name)); }

    // Saved and opened again into a new document, whose dump must be the one saved.
    void ExpectSavesAndReopensEqual(DornelDoc& doc, const QString& path)
    {
        const std::string before = Dump(doc);
        ASSERT_TRUE(doc.SavePackageFile(CString(path))) << reported.join(u'\n').toStdString();
        DornelDoc opened;
        opened.SetQuiet(true);
        ASSERT_TRUE(opened.OpenPackage(CString(path)));
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(opened));
    }
    // The save is refused with the limit's reason and writes nothing.
    void ExpectSaveRefused(DornelDoc& doc, const QString& path, DocumentLimit limit)
    {
        reported.clear();
        EXPECT_FALSE(doc.SavePackageFile(CString(path)));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(QDir(m_dir.Path()).entryList(QDir::Files | QDir::Hidden).filter(QFileInfo(path).fileName()),
                  QStringList());
        ASSERT_EQ(reported.size(), 1);
        const QString counted = QString::fromLatin1(Kernel::kDocumentLimits[int(limit)].counted);
        EXPECT_TRUE(reported[0].contains(QStringLiteral("over a limit: more than ")) &&
                    reported[0].contains(counted))
            << reported[0].toStdString();
        // One reason, the save's: not the sentence an open would give.
        EXPECT_FALSE(reported[0].contains(VCCompressionArchive::GetErrorText(VCCompressionArchive::kOverLimit).ToQString()))
            << reported[0].toStdString();
    }

    TempDir m_dir;
    QStringList reported;
    VCCompressionArchive::Reporter m_oldReporter;
};

} // namespace

// Every nesting limit: the document built up to it saves and reopens equal;
// one step over, the edit that would make it is refused with the document
// unchanged.
TEST_F(DocumentLimitsTest, JustUnderEachLimitSavesAndReopensOneStepOverIsRefused)
{
    struct Case
    {
        const char* name;
        DocumentLimit limit;
        // Builds the document at the limit; answers the step over it, run
        // as the user's command would run it.
        std::function<std::function<void()>(Site&)> atLimit;
    };
    const Case cases[] = {
        {"objects nested", DocumentLimit::ObjectTreeDepth,
         [](Site& site) -> std::function<void()> {
             DrawObject* innermost = AddNestedObjects(site, Tree::kMaxArchiveDepth);
             // An edit that gives the innermost drawable a member.
             return [innermost] {
                 auto* copy = new GroupObject;
                 copy->AppendChild(new DrawObject);
                 EditObjectCmd command(copy, innermost, CString(u"Edit"));
             };
         }},
        {"objects grouped", DocumentLimit::ObjectTreeDepth,
         [](Site& site) -> std::function<void()> {
             DrawObject* innermost = AddNestedObjects(site, Tree::kMaxArchiveDepth);
             // A group made round the innermost puts it one level further down.
             return [&site, innermost] {
                 Selection selected(&site.doc);
                 selected.AddObject(innermost);
                 Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd)->Execute(&selected, true);
             };
         }},
        {"notes nested", DocumentLimit::NoteNesting,
         [](Site& site) -> std::function<void()> {
             Story::CStory* innermost = AddNestedNotes(site, Story::CGlyphNote::kMaxArchiveDepth);
             return [innermost] { InsertNote(innermost); };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Site site;
        DornelDoc& doc = site.doc;
        const std::function<void()> stepOver = c.atLimit(site);
        ExpectSavesAndReopensEqual(doc, File("at-limit.tsy"));

        const std::string before = Dump(doc);
        try {
            stepOver();
            ADD_FAILURE() << "the step over the limit was made";
        } catch (const Kernel::DocumentLimitException& refusal) {
            EXPECT_EQ(refusal.GetLimit(), c.limit);
            CString message;
            ASSERT_TRUE(refusal.GetErrorMessage(message));
            EXPECT_TRUE(message.ToQString().startsWith(QStringLiteral("over a limit: more than ")));
        }
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(doc));
    }
}

// A document over a nesting limit all the same (made without the commands,
// or read from a foreign file) is not saved: nothing is written.
TEST_F(DocumentLimitsTest, ADocumentOverANestingLimitIsNotSaved)
{
    Site site;
    AddNestedObjects(site, Tree::kMaxArchiveDepth + 1);
    DornelDoc& doc = site.doc;
    ExpectSaveRefused(doc, File("objects.tsy"), DocumentLimit::ObjectTreeDepth);
}

// The binary form (clipboard, compound files) counts levels as its reader
// does: what the reader would refuse is not written.
TEST_F(DocumentLimitsTest, TheBinaryWriterRefusesWhatItsReaderWould)
{
    for (const int levels : {Tree::kMaxArchiveDepth, Tree::kMaxArchiveDepth + 1}) {
        SCOPED_TRACE(levels);
        auto outer = std::make_unique<GroupObject>();
        DrawObject* holder = outer.get();
        for (int level = 2; level <= levels; ++level) {
            auto* object = new GroupObject;
            holder->AppendChild(object);
            holder = object;
        }
        ASSERT_EQ(ObjectNesting::Height(outer.get()), levels);
        if (levels == Tree::kMaxArchiveDepth) {
            const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(outer.get()); });
            EXPECT_EQ(
                ArchiveLoadCause(bytes, [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(Tree)); }),
                CArchiveException::none);
            continue;
        }
        try {
            ArchiveBytes([&](CArchive& ar) { ar.WriteObject(outer.get()); });
            ADD_FAILURE() << "written";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
        }
    }
}

// A package nesting drawables deeper than the program saves (a foreign
// file) is refused when opened, and the document it was opened into stays
// as it was.
TEST_F(DocumentLimitsTest, APackageNestingTooDeeplyIsRefusedWhenOpened)
{
    Site site;
    AddNestedObjects(site, Tree::kMaxArchiveDepth);
    const QString atLimit = File("at-limit.tsy");
    ASSERT_TRUE(site.doc.SavePackageFile(CString(atLimit)));
    // The same file with one drawable more inside the innermost one.
    const QString deeper = File("deeper.tsy");
    {
        VCCompressionArchive in;
        ASSERT_EQ(in.OpenArchive(CString(atLimit)), VCCompressionArchive::kOk);
        CMemFile file;
        VCCompressionArchive out;
        ASSERT_EQ(out.NewArchive(&file), VCCompressionArchive::kOk);
        bool patched = false;
        for (const QString& member : in.GetMemberNames()) {
            QByteArray bytes;
            ASSERT_TRUE(in.Extract(CString(member), bytes));
            const QByteArray label = QByteArrayLiteral(">level 256</value>");
            const qsizetype at = bytes.indexOf(label);
            if (at >= 0) {
                bytes.insert(at + label.size(),
                             QByteArrayLiteral("\n<node key=\"_item\" class=\"DrawObject\"/>"));
                patched = true;
            }
            ASSERT_EQ(out.AddFile(CString(member), bytes.constData(), bytes.size()),
                      VCCompressionArchive::kOk);
        }
        ASSERT_TRUE(patched);
        ASSERT_TRUE(out.CloseArchive());
        QFile written(deeper);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(file.GetBuffer());
    }
    Site target;
    const std::string before = Dump(target.doc);
    EXPECT_FALSE(target.doc.OpenPackage(CString(deeper)));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(target.doc));
    EXPECT_TRUE(target.doc.OpenPackage(CString(atLimit)));
}

// The nodes and values the property trees of a package hold together.
qint64 PackageItems(const QString& path)
{
    qint64 total = 0;
    VCCompressionArchive archive;
    if (archive.OpenArchive(CString(path)) != VCCompressionArchive::kOk)
        return -1;
    for (const QString& member : archive.GetMemberNames()) {
        if (!member.endsWith(QStringLiteral(".xml")) || member.contains(u'/'))
            continue;
        QByteArray bytes;
        if (!archive.Extract(CString(member), bytes))
            return -1;
        VCClassProperty root;
        qint64 items = std::numeric_limits<qint64>::max() / 2;
        const qint64 before = items;
        VCPropertyXml::Read(bytes, root, items);
        total += before - items;
    }
    return total;
}

// The property nodes and values the forks of a package hold together: the
// save consults the budget its load reads with, so that what it writes
// under a budget opens under it, and what would pass it is not written.
TEST_F(DocumentLimitsTest, ThePropertyBudgetHoldsForTheSaveAsForTheOpen)
{
    Site site;
    DornelDoc& doc = site.doc;
    AddNestedObjects(site, 3);
    const QString first = File("first.tsy");
    ASSERT_TRUE(doc.SavePackageFile(CString(first)));
    const qint64 items = PackageItems(first);
    ASSERT_GT(items, 0);

    DornelDoc::SetMaxLoadItems(items + 100);
    ExpectSavesAndReopensEqual(doc, File("under-budget.tsy"));
    const qint64 written = PackageItems(File("under-budget.tsy"));
    EXPECT_LE(written, items + 100);
    DornelDoc::SetMaxLoadItems(written);
    DornelDoc opened;
    opened.SetQuiet(true);
    EXPECT_TRUE(opened.OpenPackage(CString(File("under-budget.tsy"))));

    DornelDoc::SetMaxLoadItems(items - 1);
    ExpectSaveRefused(doc, File("over-budget.tsy"), DocumentLimit::PropertyItems);
}

// A chain of 3,000 notes is refused where it passes the limit, walked
// without recursion, and what stands is saved.
TEST_F(DocumentLimitsTest, AChainOfThreeThousandNotesIsRefusedAtTheLimit)
{
    Site site;
    DornelDoc& doc = site.doc;
    Story::CStory* story = site.story;
    int made = 0;
    try {
        for (; made < 3000; ++made)
            story = InsertNote(story);
    } catch (const Kernel::DocumentLimitException& refusal) {
        EXPECT_EQ(refusal.GetLimit(), DocumentLimit::NoteNesting);
    }
    EXPECT_EQ(made, Story::CGlyphNote::kMaxArchiveDepth);
    EXPECT_EQ(Story::NoteNesting::HeightOf(site.story), Story::CGlyphNote::kMaxArchiveDepth);
    ExpectSavesAndReopensEqual(doc, File("chain.tsy"));

    // Built bottom up, the chain is refused as it grows past the limit too.
    Kernel::CPtr<Story::CGlyphNote> top(new Story::CGlyphNote(0));
    std::vector<Kernel::CPtr<Story::CGlyphNote>> chain{top};
    int height = 1;
    try {
        for (; height < 3000; ++height) {
            Kernel::CPtr<Story::CGlyphNote> outer(new Story::CGlyphNote(0));
            Story::CStory* body = outer->GetBody();
            body->Insert(0, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(chain.back().get()),
                                                   AttsOf(body))});
            chain.push_back(outer);
        }
    } catch (const Kernel::DocumentLimitException&) {
    }
    EXPECT_EQ(height, Story::CGlyphNote::kMaxArchiveDepth);
}
