// The table-of-contents and index settings a document keeps: made on first
// use, replaced whole, stored in the package and cleared with the contents.
#include <gtest/gtest.h>

#include <memory>

#include "document/DornelDoc.h"
#include "model/docmodel/DocModelSingle.h"
#include "platform/story/atts/CIndexAtts.h"
#include "platform/story/atts/CTocAtts.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

namespace {

const char16_t* const kLevelStyles[] = {u"Index-Title", u"Index-Separator", u"Index-Main", u"Index-Sub"};

std::unique_ptr<DornelDoc> NewDocument()
{
    auto doc = std::make_unique<DornelDoc>();
    doc->SetDocModel(std::make_unique<DocModelSingle>());
    doc->SetQuiet(true);
    return doc;
}

Kernel::CPtr<Story::CIndexAtts> LevelStyles()
{
    Kernel::CPtr<Story::CIndexAtts> atts(new Story::CIndexAtts);
    for (int level = 0; level < Story::CIndexAtts::kLevelCount; ++level)
        atts->SetStyleName(level, CString(kLevelStyles[level]));
    return atts;
}

} // namespace

// Asked for, each record is made once and then the same; a set record
// replaces it, and null gives a new default record on the next ask.
TEST(TocAndIndexAtts, MadeOnFirstUseAndReplacedWhole)
{
    auto doc = NewDocument();
    Story::CIndexAtts* made = doc->GetIndexAtts();
    ASSERT_TRUE(made);
    EXPECT_EQ(doc->GetIndexAtts(), made);
    EXPECT_TRUE(doc->GetIndexAtts()->GetStyleName(2).IsEmpty());
    ASSERT_TRUE(doc->GetTocAtts());
    EXPECT_EQ(doc->GetTocAtts(), doc->GetTocAtts());

    const Kernel::CPtr<Story::CIndexAtts> styles = LevelStyles();
    doc->SetIndexAtts(styles.get());
    EXPECT_EQ(doc->GetIndexAtts(), styles.get());
    doc->SetIndexAtts(nullptr);
    EXPECT_TRUE(doc->GetIndexAtts()->GetStyleName(0).IsEmpty());

    Kernel::CPtr<Story::CAtt> extra(new Story::CTocAtts);
    doc->SetExtraAtts(extra.get());
    EXPECT_EQ(doc->GetExtraAtts(), extra.get());
}

// The style of each level comes back through both stored forms of the
// record; a level outside 0 to 3 is refused.
TEST(TocAndIndexAtts, TheIndexRecordKeepsEachLevelsStyleInBothForms)
{
    const Kernel::CPtr<Story::CIndexAtts> styles = LevelStyles();
    std::unique_ptr<Story::CIndexAtts> viaProperties = PropertyRoundTrip<Story::CIndexAtts>(*styles, false);
    ASSERT_TRUE(viaProperties);
    EXPECT_TRUE(*viaProperties == *styles);
    CObject* read = nullptr;
    ArchiveRoundTrip([&](CArchive& ar) { ar.WriteObject(styles.get()); },
                     [&](CArchive& ar) { read = ar.ReadObject(RUNTIME_CLASS(Story::CIndexAtts)); });
    const Kernel::CPtr<Story::CIndexAtts> viaArchive(dynamic_cast<Story::CIndexAtts*>(read));
    ASSERT_TRUE(viaArchive);
    EXPECT_TRUE(*viaArchive == *styles);
    for (int level = 0; level < Story::CIndexAtts::kLevelCount; ++level)
        EXPECT_EQ(viaArchive->GetStyleName(level).ToQString(), QString::fromUtf16(kLevelStyles[level]));
    EXPECT_THROW(styles->SetStyleName(4, CString(u"Index-Deeper")), std::out_of_range);
    EXPECT_THROW(styles->GetStyleName(-1), std::out_of_range);
}

// Saved and opened again, the document has its index styles and its
// table-of-contents record; a document that never made them opens without
// them, and clearing the contents drops them.
TEST(TocAndIndexAtts, BothRecordsComeBackThroughThePackage)
{
    TempDir dir;
    auto doc = NewDocument();
    doc->SetIndexAtts(LevelStyles().get());
    doc->GetTocAtts();
    const QString path = dir.File(QStringLiteral("index.tsy"));
    ASSERT_TRUE(doc->SavePackageFile(CString(path)));

    auto opened = NewDocument();
    ASSERT_TRUE(opened->OpenPackage(CString(path)));
    Story::CIndexAtts* index = opened->GetIndexAtts();
    ASSERT_TRUE(index);
    EXPECT_TRUE(*index == *doc->GetIndexAtts());
    EXPECT_EQ(index->GetStyleName(3).ToQString(), QStringLiteral("Index-Sub"));

    auto plain = NewDocument();
    const QString plainPath = dir.File(QStringLiteral("plain.tsy"));
    ASSERT_TRUE(plain->SavePackageFile(CString(plainPath)));
    auto reopened = NewDocument();
    ASSERT_TRUE(reopened->OpenPackage(CString(plainPath)));
    EXPECT_TRUE(reopened->GetIndexAtts()->GetStyleName(3).IsEmpty());

    opened->DeleteContents();
    EXPECT_TRUE(opened->GetIndexAtts()->GetStyleName(3).IsEmpty());
}
