#include <gtest/gtest.h>

#include <memory>

#include "document/DornelDoc.h"
#include "document/text/DNObjectFactory.h"
#include "document/text/StoryRoot.h"
#include "model/ColourScheme.h"
#include "model/text/attributes/LineAtt.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "support/TestShape.h"

namespace {

struct ScriptedActiveView : IActiveTextView
{
    bool GetActiveView(CDocument*& document, Story::CSelection*& selection) override
    {
        if (!active)
            return false;
        document = shown;
        selection = this->selection;
        return true;
    }
    bool active = false;
    CDocument* shown = nullptr;
    Story::CSelection* selection = nullptr;
};

struct InstalledView
{
    InstalledView() { StoryRoot::SetActiveTextView(&view); }
    ~InstalledView() { StoryRoot::SetActiveTextView(nullptr); }
    ScriptedActiveView view;
};

} // namespace

TEST(StoryRootTest, TheDocumentOwnsOneRootBoundToIt)
{
    DornelDoc doc;
    StoryRoot& root = doc.GetTextRoot();
    EXPECT_EQ(root.GetDocument(), &doc);
    EXPECT_EQ(doc.GetStoryRoot(), &root);
    EXPECT_EQ(doc.GetObjectFactory().GetDocument(), &doc);
    EXPECT_STREQ(root.GetOutputRuntimeClassName(), "Story::CRoot");
    EXPECT_TRUE(root.IsKindOf(RUNTIME_CLASS(StoryRoot)));
    EXPECT_EQ(root.GetMergeProvider(), nullptr);
}

TEST(StoryRootTest, AnObjectInTextReachesItsDocumentThroughItsStory)
{
    DornelDoc doc;
    TestShape shape(VCRect(0, 0, 100, 100));
    EXPECT_EQ(shape.GetDocument(), nullptr);
    Kernel::CPtr<Story::CGlyphPlaceHolder> glyph(new Story::CGlyphPlaceHolder());
    shape.SetInlineAnchor(glyph.get());
    EXPECT_EQ(shape.GetDocument(), nullptr) << "a placeholder in no story";
    const Kernel::CPtr<Story::CStory> story = doc.GetStoryRoot()->NewStory();
    story->Insert(0, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph.get()),
                                            Story::CGlyphAtts::GetDefault())});
    EXPECT_EQ(shape.GetDocument(), static_cast<IDornelDoc*>(&doc));
    EXPECT_EQ(static_cast<const TestShape&>(shape).GetDocument(), static_cast<const IDornelDoc*>(&doc));
    shape.SetInlineAnchor(nullptr);
}

TEST(StoryRootTest, TheActiveSelectionIsThatOfTheActiveViewOfThisDocument)
{
    DornelDoc doc;
    DornelDoc other;
    InstalledView installed;
    ScriptedActiveView& view = installed.view;
    auto selection = doc.GetTextRoot().NewRootSelection();

    struct Case
    {
        const char* name;
        bool active;
        CDocument* shown;
        Story::CSelection* selection;
        Story::CSelection* expected;
    };
    const Case cases[] = {
        {"no active view", false, nullptr, nullptr, nullptr},
        {"a view of this document", true, &doc, selection.get(), selection.get()},
        {"a view of this document without text selection", true, &doc, nullptr, nullptr},
        {"a view of another document", true, &other, selection.get(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.active = c.active;
        view.shown = c.shown;
        view.selection = c.selection;
        EXPECT_EQ(doc.GetTextRoot().GetActiveSelection(), c.expected);
    }
    StoryRoot::SetActiveTextView(nullptr);
    EXPECT_EQ(doc.GetTextRoot().GetActiveSelection(), nullptr);
}

TEST(StoryRootTest, TheColourSchemeIsMappedSoTextRefersToIt)
{
    DornelDoc doc;
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme());
    doc.SetColourScheme(scheme.get(), 1);
    const auto written = [&](bool mapped) {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        if (mapped)
            doc.GetTextRoot().MapDocumentObjects(ar);
        ar.WriteObject(scheme.get());
        ar.Close();
        return file.GetLength();
    };
    // A mapped object is written as a reference to it, not in full.
    EXPECT_LT(written(true) + 8, written(false));
}

TEST(DNObjectFactoryTest, OutlinesBecomeRulesAndObjectsAreRefused)
{
    DornelDoc doc;
    DNObjectFactory& factory = doc.GetObjectFactory();
    const Kernel::CPtr<LineAtt> hidden(factory.CreateLineAtt(2000, 7, true, 0xFF, false));
    EXPECT_TRUE(hidden->GetLineStyle()->IsNone());
    EXPECT_TRUE(hidden->GetLineFill()->IsNone());
    EXPECT_FALSE(hidden->IsShown());

    struct Case
    {
        bool hasColour;
        DWORD colour;
        DWORD expected;
    };
    for (const Case& c : {Case{true, 0xFF, 0xFF}, Case{false, 0xFF, 0}}) {
        const Kernel::CPtr<LineAtt> shown(factory.CreateLineAtt(2000, 7, c.hasColour, c.colour, true));
        EXPECT_EQ(shown->GetLineStyle()->GetWidth(), 2000);
        const auto* fill = dynamic_cast<const VorelGDI::CFillSolid*>(shown->GetLineFill());
        ASSERT_TRUE(fill);
        EXPECT_EQ(fill->GetColour().GetRGB(), c.expected);
        EXPECT_EQ(shown->GetLeftIndent() | shown->GetRightIndent() | shown->GetGap() | shown->GetGapToNext() |
                      shown->GetIndentType(),
                  0);
    }

    EXPECT_EQ(factory.Clone()->GetDocument(), &doc);
    std::vector<Story::CStory*> cells{nullptr};
    ImportedTable imported;
    imported.columns = 3;
    imported.rows = 2;
    imported.columnWidths = {72000, 36000};
    EXPECT_EQ(factory.CreateTable(imported, cells), nullptr);
    EXPECT_TRUE(cells.empty());
    const Kernel::CPtr<Story::CStory> held = doc.GetStoryRoot()->NewStory();
    Story::CStory* story = held.get();
    EXPECT_EQ(factory.CreateFrame(story), nullptr);
    EXPECT_EQ(story, nullptr);
    EXPECT_EQ(factory.CreatePictureFromFile(CString(u"/no/such.png")), nullptr);
}
