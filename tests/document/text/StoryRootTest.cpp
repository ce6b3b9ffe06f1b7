/*
 * Checks how a document's text root, its object factory and the view holding the text selection
 * work together. The root tests reach one and the same root through GetTextRoot and GetStoryRoot,
 * then ask it for its document, its active selection and its mapped objects. The factory tests
 * hand over imported descriptions of outlines, objects and pictures and read the resulting model
 * objects back. The active view is static state shared by the whole process, so the test that sets
 * it uses a guard that clears it again. Objects the factory returns go straight into a CPtr or
 * unique_ptr, which also covers an assertion that leaves a test early.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "document/DornelDoc.h"
#include "document/text/DNObjectFactory.h"
#include "document/text/StoryRoot.h"
#include "model/ColourScheme.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/shapes/QuickShape.h"
#include "model/tables/TableObject.h"
#include "model/text/attributes/LineAtt.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CHSLParams.h"
#include "platform/raster/CThresholdParams.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "support/TestShape.h"

namespace {

// Answers from its three fields, so a test changes the answer between calls without installing
// another view. While active is false it returns before it touches the out parameters, so the
// caller's variables keep whatever they held.
struct ScriptedActiveView : IActiveTextView
{
    bool GetActiveView(CDocument*& document, Story::CSelection*& selection) override
    {
        if (!active)
            return false;
        document = shown;
        // The parameter hides the field of the same name. Without this-> the line would assign the
        // parameter to itself and the caller would get no selection.
        selection = this->selection;
        return true;
    }
    bool active = false;
    CDocument* shown = nullptr;
    Story::CSelection* selection = nullptr;
};

// Ties the static view pointer to a scope. The destructor body runs before the member view is
// destroyed, so the root is never left pointing at a dead view, even when an assertion ends the
// test early.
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
    // Both accessors have to give the same object, otherwise stories made through one would belong
    // to another root than the one the other returns.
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
    // Once the glyph sits in a story made by this document's root, the shape has a path to the
    // document. The cast selects the interface part of the DornelDoc so that both sides are
    // compared as the same pointer type; the const overload is checked separately below.
    EXPECT_EQ(shape.GetDocument(), static_cast<IDornelDoc*>(&doc));
    EXPECT_EQ(static_cast<const TestShape&>(shape).GetDocument(), static_cast<const IDornelDoc*>(&doc));
    // The shape was declared first and is therefore destroyed last, after the handles on the story
    // and the glyph. Its anchor is cut here while both are still held.
    shape.SetInlineAnchor(nullptr);
}

TEST(StoryRootTest, TheActiveSelectionIsThatOfTheActiveViewOfThisDocument)
{
    DornelDoc doc;
    DornelDoc other;
    InstalledView installed;
    ScriptedActiveView& view = installed.view;
    // The selection belongs to doc. The table below also pairs it with the other document, to show
    // that the shown document decides the answer.
    auto selection = doc.GetTextRoot().NewRootSelection();

    struct Case
    {
        const char* name;
        bool active;
        CDocument* shown;
        Story::CSelection* selection;
        Story::CSelection* expected;
    };
    // The last row hands over a real selection but shows the other document. A root that looked at
    // the selection alone would return it there; the expected answer is null.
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
    // Covers the path with no view installed at all, which differs from the first row, where a
    // view exists but reports itself inactive. The guard sets null once more when the test ends.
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
        // The archive buffers what is written. Close flushes that buffer into the memory file, so
        // a length read earlier could come out too short and spoil the comparison of the two
        // forms.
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
    // A width of 2000 and a colour are given, yet the false at the end wins: style and fill both
    // come back as none and the line is not shown.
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
    // Both cases pass the same colour 0xFF. Only the flag differs, so the second case shows that a
    // colour without its flag is dropped and the fill falls back to 0.
    for (const Case& c : {Case{true, 0xFF, 0xFF}, Case{false, 0xFF, 0}}) {
        const Kernel::CPtr<LineAtt> shown(factory.CreateLineAtt(2000, 7, c.hasColour, c.colour, true));
        EXPECT_EQ(shown->GetLineStyle()->GetWidth(), 2000);
        const auto* fill = dynamic_cast<const VorelGDI::CFillSolid*>(shown->GetLineFill());
        ASSERT_TRUE(fill);
        EXPECT_EQ(fill->GetColour().GetRGB(), c.expected);
        // The bitwise OR of these values is 0 only when each of them is 0, so one check covers the
        // indents, the gaps and the indent type.
        EXPECT_EQ(shown->GetLeftIndent() | shown->GetRightIndent() | shown->GetGap() | shown->GetGapToNext() |
                      shown->GetIndentType(),
                  0);
    }

    EXPECT_EQ(factory.Clone()->GetDocument(), &doc);
    // The list goes in by reference. A refused table still has to empty it, so a caller is not
    // left with entries it might use or free a second time; a single null entry is enough to show
    // that.
    std::vector<Story::CStory*> cells{nullptr};
    ImportedTable imported;
    imported.columns = 3;
    imported.rows = 2;
    imported.columnWidths = {72000, 36000};
    EXPECT_EQ(factory.CreateTable(imported, cells), nullptr);
    EXPECT_TRUE(cells.empty());
    // The extra handle keeps the story alive whatever CreateFrame does with the raw pointer. That
    // pointer is passed by reference as well and has to come back null although no frame is made.
    const Kernel::CPtr<Story::CStory> held = doc.GetStoryRoot()->NewStory();
    Story::CStory* story = held.get();
    EXPECT_EQ(factory.CreateFrame(story), nullptr);
    EXPECT_EQ(story, nullptr);
    EXPECT_EQ(factory.CreatePictureFromFile(CString(u"/no/such.png"), ImportedObject()), nullptr);
}

// Pictures and shapes met in imported text become objects inside text:
// turned the other way in hundredths, wrapped as described, placed floating
// or inline; other kinds are refused and deleted.
TEST(DNObjectFactoryTest, ImportedObjectsStandInTextTurnedWrappedAndPlaced)
{
    DornelDoc doc;
    DNObjectFactory& factory = doc.GetObjectFactory();
    struct Case
    {
        const char* name;
        double angle;
        bool floating;
        int wrapKind;
        int firstAlign;
        bool inlineExpected;
        AnchorAlign hAlign;
    };
    // Read across the rows, wrapKind 5 leads to the right edge and 0 to the left, and a firstAlign
    // of 1 turns a floating object into an inline one. The alignment in the two inline rows is not
    // looked at, since the placement checks below skip them.
    const Case cases[] = {
        {"turned 30 degrees, inline", 30, false, 0, -1, true, AnchorAlign::InsideLeft},
        {"floating", 0, true, 0, -1, false, AnchorAlign::InsideLeft},
        {"floating at the right", -12.5, true, 5, -1, false, AnchorAlign::InsideRight},
        {"floating, then an inline code", 0, true, 0, 1, true, AnchorAlign::InsideLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportedObject description;
        description.width = 72000;
        description.height = 36000;
        description.angle = c.angle;
        description.floating = c.floating;
        description.wrapKind = c.wrapKind;
        description.wrap = CRect(100, 200, 300, 400);
        // In the table a value below 0 means that no code was given: -1 leaves the flag false,
        // while the 1 of the last row sets it.
        description.hasFirstAlign = c.firstAlign >= 0;
        description.firstAlign = c.firstAlign;
        // WrapObject takes the raw pointer over and the test never deletes it. It is used below
        // only while the glyph is still alive.
        auto* shape = new QuickShape;
        std::unique_ptr<Story::CGlyph> glyph(factory.WrapObject(shape, description));
        auto* placed = dynamic_cast<GlyphObject*>(glyph.get());
        ASSERT_TRUE(placed);
        ASSERT_EQ(placed->GetDrawObject(), shape);
        // The wanted transform is built on a second shape by the same steps in the same order: fit
        // to 72000 by 36000, then turn. The sign flips and the unit becomes hundredths, so 30
        // degrees gives lround(-3000) = -3000 and -12.5 degrees gives 1250.
        QuickShape expected;
        expected.FitToRect(CRect(0, 0, 72000, 36000), true);
        expected.ApplyTransform(V2DLtGeneral(V2DLtRotate(int(std::lround(-100 * c.angle)))), 0);
        EXPECT_TRUE(shape->GetTransform() == expected.GetTransform());
        EXPECT_EQ(shape->GetWrapOutline().GetBorders(), CRect(100, 200, 300, 400));
        // Style 2 and side 4 are expected in every row, though wrapKind is 0 in three of them and
        // 5 in one. The kind shows up in the horizontal alignment, not in the outline.
        EXPECT_EQ(shape->GetWrapOutline().GetWrapStyle(), 2);
        EXPECT_EQ(shape->GetWrapOutline().GetWrapToSide(), 4);
        const GlyphObjectSettings& settings = placed->GetSettings();
        EXPECT_EQ(settings.isFloating, !c.inlineExpected);
        // Only the second and third rows get here. The last one starts out floating too, but its
        // inline code takes precedence and it is no longer placed against the margin.
        if (c.floating && !c.inlineExpected) {
            EXPECT_EQ(settings.hAlign, c.hAlign);
            EXPECT_EQ(settings.hTextArea, AnchorArea::TextMargin);
            EXPECT_EQ(settings.vAlign, AnchorAlign::OutsideAfter);
            EXPECT_EQ(settings.vTextArea, AnchorArea::Glyph);
            EXPECT_FALSE(settings.isVKeepWithin);
            EXPECT_EQ(settings.vAbsOffset, 200);
            EXPECT_EQ(settings.Collision, CollisionRule::PackIntoLines);
        }
    }

    // Kinds that may not stand in text are refused, and deleted (the
    // sanitizer sees a leak otherwise).
    EXPECT_EQ(factory.WrapObject(new Frame, ImportedObject()), nullptr);
    EXPECT_EQ(factory.WrapObject(new TableObject, ImportedObject()), nullptr);
    // A null object is answered with null, so an import that produced nothing can be passed on
    // without a test of its own.
    EXPECT_EQ(factory.WrapObject(nullptr, ImportedObject()), nullptr);
}

// A bitmap takes its adjustments only when it has some; a metafile becomes
// a metafile picture; the resource is named as the source file.
TEST(DNObjectFactoryTest, ImportedPicturesTakeTheirKindAndOnlyTheAdjustmentsGiven)
{
    // Carries a file name and no adjustment. The variants below start as copies of it, so each
    // differs only by the fields it sets.
    ImportedObject plain;
    plain.fileName = CString(u"photo.png");
    Kernel::CPtr<VorelGDI::BitmapResource> bitmap(new VorelGDI::BitmapResource());
    std::unique_ptr<DrawObject> picture(DNObjectFactory::CreatePicture(bitmap.get(), plain));
    auto* photo = dynamic_cast<BitmapObject*>(picture.get());
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->GetFilterParams(), nullptr) << "no brightness, contrast or colour given";
    EXPECT_EQ(bitmap->GetFileName(), CString(u"photo.png"));

    ImportedObject brighter = plain;
    brighter.brightness = 20;
    brighter.contrast = -10;
    // CreatePicture writes the source name into the resource it is given, as checked above, so
    // every picture here gets a fresh one instead of sharing the first.
    Kernel::CPtr<VorelGDI::BitmapResource> second(new VorelGDI::BitmapResource());
    std::unique_ptr<DrawObject> adjusted(DNObjectFactory::CreatePicture(second.get(), brighter));
    auto* lighter = dynamic_cast<BitmapObject*>(adjusted.get());
    ASSERT_TRUE(lighter);
    int brightness = 0, contrast = 0;
    ASSERT_TRUE(lighter->GetBrightnessContrast(brightness, contrast));
    EXPECT_EQ(brightness, 20);
    EXPECT_EQ(contrast, -10);

    // Values past what the adjustment takes, as a damaged file may give.
    ImportedObject wild = plain;
    wild.brightness = 500;
    wild.contrast = -1000;
    Kernel::CPtr<VorelGDI::BitmapResource> third(new VorelGDI::BitmapResource());
    std::unique_ptr<DrawObject> held(DNObjectFactory::CreatePicture(third.get(), wild));
    auto* kept = dynamic_cast<BitmapObject*>(held.get());
    ASSERT_TRUE(kept);
    // The two variables still hold 20 and -10 from the picture before, so the call has to
    // overwrite both for the next checks to pass. 500 is held to 100 and -1000 to -100.
    ASSERT_TRUE(kept->GetBrightnessContrast(brightness, contrast));
    EXPECT_EQ(brightness, 100);
    EXPECT_EQ(contrast, -100);

    // A threshold and the flagged colour components, in that order after
    // the brightness; a component without its flag stays 0.
    ImportedObject toned = plain;
    toned.brightness = 5;
    toned.threshold = true;
    toned.thresholdLevel = 90;
    // A hue of 400 is past the limit and is cut to 180. It is not wrapped around the circle, which
    // would give 400 - 360 = 40.
    toned.hasHue = true;
    toned.hue = 400;
    toned.hasLightness = true;
    toned.lightness = -30;
    toned.saturation = 70;
    Kernel::CPtr<VorelGDI::BitmapResource> fourth(new VorelGDI::BitmapResource());
    std::unique_ptr<DrawObject> tonedObject(DNObjectFactory::CreatePicture(fourth.get(), toned));
    auto* tonedPicture = dynamic_cast<BitmapObject*>(tonedObject.get());
    ASSERT_TRUE(tonedPicture);
    const auto* sets = dynamic_cast<const CCompositeFilterParams*>(tonedPicture->GetFilterParams());
    ASSERT_TRUE(sets);
    // An assertion rather than an expectation, because the GetAt calls below index up to 2 and
    // must not run on a shorter set.
    ASSERT_EQ(sets->GetCount(), 3);
    // Brightness alone is enough for this entry: no contrast was set on the description.
    EXPECT_TRUE(dynamic_cast<CBrightnessContrastParams*>(sets->GetAt(0)));
    const auto* threshold = dynamic_cast<CThresholdParams*>(sets->GetAt(1));
    ASSERT_TRUE(threshold);
    EXPECT_EQ(threshold->GetLevel(), 90);
    const auto* colours = dynamic_cast<CHSLParams*>(sets->GetAt(2));
    ASSERT_TRUE(colours);
    EXPECT_EQ(colours->GetHue(), 180) << "held to a half turn";
    EXPECT_EQ(colours->GetSaturation(), 0) << "not flagged";
    EXPECT_EQ(colours->GetLightness(), -30);

    Kernel::CPtr<VorelGDI::MetafileResource> drawing(new VorelGDI::MetafileResource());
    std::unique_ptr<DrawObject> metafile(DNObjectFactory::CreatePicture(drawing.get(), plain));
    EXPECT_TRUE(dynamic_cast<MetaFileObject*>(metafile.get()));
    EXPECT_EQ(DNObjectFactory::CreatePicture(nullptr, plain), nullptr);
}
