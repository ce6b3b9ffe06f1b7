/*
 * Follows path text from its making to its relayout: which objects can supply a path, how runs are
 * created on sub-curves, and how transforms, styles, defaults and deltas reach the runs. The usual
 * course is to give the object a path, set its story root, create a run, fill the run's story,
 * change the object as a whole and read the run back. The root is set before the runs are created,
 * so that their stories join it. Two kinds of index appear throughout: the place of a run in the
 * object's list, and the sub-curve the run stands on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../DrawObjectTestKinds.h"
#include "FrameTestSupport.h"
#include "model/settings/ObjectPosition.h"
#include "model/settings/PathTextStyles.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

using namespace FrameTests;

namespace {

V2DCurve Line(const CPoint& from, const CPoint& to)
{
    V2DCurve curve;
    curve.StartCurve(from);
    curve.AddLine(to);
    return curve;
}

// The caller owns the result and hands it to a group or a unique_ptr. The place is held in the
// transform and not in the size, so a path taken from the shape has to apply the transform to come
// out right.
QuickShape* Rectangle(const CSize& size, const CPoint& at)
{
    auto* shape = new QuickShape;
    shape->SetShapeType(0);
    shape->SetSize(size);
    shape->SetTransform(V2DLtGeneral(V2DLtTranslate(at.x, at.y)));
    return shape;
}

// The order of the list is the order of the sub-curves, so the third line given here is sub-curve
// 2. The caller owns the object.
PolyCurveObject* Curves(std::initializer_list<V2DCurve> curves)
{
    V2DPolyCurve path;
    for (const V2DCurve& curve : curves)
        path.AddCurve(curve);
    auto* object = new PolyCurveObject;
    object->SetCurve(path);
    return object;
}

V2DPolyCurve Path(std::initializer_list<V2DCurve> curves)
{
    V2DPolyCurve path;
    for (const V2DCurve& curve : curves)
        path.AddCurve(curve);
    return path;
}

// Path text on the given sub-curves whose new runs join a root that keeps
// their layouts.
struct OnPath
{
    explicit OnPath(std::initializer_list<V2DCurve> curves) : text(Path(curves)) { text.SetStoryRootCache(&root); }

    // Declared before the text, so it is built first and destroyed last: the text is given a plain
    // pointer to it.
    LayoutKeepingRoot root;
    PathTextObject text;
};

} // namespace

TEST(PathTextObject, CanTakePathTextFromShapesCurvesAndGroupsOfThem)
{
    // A group is judged by what it holds: this one has a rectangle and is accepted, the empty one
    // below is refused.
    auto withShape = std::make_unique<GroupObject>();
    withShape->AppendChild(Rectangle(CSize(1000, 1000), CPoint(0, 0)));
    struct Case
    {
        DrawObject* object;
        bool accepted;
    };
    std::unique_ptr<DrawObject> shape(Rectangle(CSize(1000, 1000), CPoint(0, 0)));
    std::unique_ptr<DrawObject> curves(Curves({Line(CPoint(0, 0), CPoint(10, 0))}));
    auto art = std::make_unique<ArtTextObject>();
    auto empty = std::make_unique<GroupObject>();
    // The table holds plain pointers, so the owners above must live until the loop is done. Null
    // is a valid question here, and its answer is no.
    const Case cases[] = {
        {shape.get(), true}, {curves.get(), true}, {withShape.get(), true},
        {art.get(), false},  {empty.get(), false}, {nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathTextObject::CanTakePathText(c.object), c.accepted);
}

TEST(PathTextObject, PathFromAGroupIsInWorldCoordinatesMovedToItsCorner)
{
    auto group = std::make_unique<GroupObject>();
    // The group's shift adds to that of its children: the rectangle at (2000, 3000) comes to
    // (3000, 3000) in the world.
    group->SetTransform(V2DLtGeneral(V2DLtTranslate(1000, 0)));
    group->AppendChild(Rectangle(CSize(10000, 5000), CPoint(2000, 3000)));
    group->AppendChild(Curves({Line(CPoint(20000, 20000), CPoint(30000, 20000))}));
    PathTextObject text(group.get());
    const V2DPolyCurve& path = *text.GetPath();
    ASSERT_EQ(path.GetCount(), 2);
    // The rectangle at (3000, 3000) in the world is the corner.
    EXPECT_EQ(path.GetBBox(nullptr, 0), CRect(0, 0, 10000, 5000));
    // The line starts at (20000 + 1000, 20000) in the world. Less the corner (3000, 3000) that is
    // (18000, 17000), and 10000 further along it ends at (28000, 17000); being level, its box has
    // no height.
    EXPECT_EQ(path.GetBBox(nullptr, 1), CRect(18000, 17000, 28000, 17000));
    // The corner taken off the path moves into the object's transform, so the local origin maps
    // back to it and the path keeps its place on the page.
    POINT origin{0, 0};
    text.GetLocalTransform().ApplyTo(origin);
    EXPECT_EQ(CPoint(origin), CPoint(3000, 3000));
    // Without a click the constructor takes over the path but starts no run.
    EXPECT_EQ(text.GetCurveCount(), 0);
}

TEST(PathTextObject, AClickOnTheThirdSubCurveStartsTextThere)
{
    std::unique_ptr<DrawObject> source(Curves({Line(CPoint(0, 0), CPoint(10000, 0)),
                                               Line(CPoint(0, 5000), CPoint(10000, 5000)),
                                               Line(CPoint(0, 10000), CPoint(10000, 10000))}));
    LayoutKeepingRoot root;
    // The click is 100 units from the third line and 5100 from the second, so the third is
    // nearest, and the text starts 4000 along it.
    const CPoint click(4000, 10100);
    PathTextObject text(source.get(), &click);
    ASSERT_EQ(text.GetCurveCount(), 1);
    // The only run is number 0 in the list but stands on sub-curve 2.
    EXPECT_EQ(text.GetCurve(0)->GetCurveIndex(), 2);
    EXPECT_NEAR(text.GetCurve(0)->GetStartDistance(), 4000, 1);
}

TEST(PathTextObject, TextMadeInADocumentJoinsItsStoryRoot)
{
    // Stands in for a document whose story root the test chooses.
    struct RootDocument : DrawObjectKinds::TestDocument
    {
        Story::CRoot* GetStoryRoot() const override { return root; }
        Story::CRoot* root = nullptr;
    };
    LayoutKeepingRoot root;
    RootDocument document;
    document.root = &root;
    DrawObjectKinds::TestSpread spread(&document);
    DrawObject* source = Curves({Line(CPoint(0, 0), CPoint(10000, 0)), Line(CPoint(0, 5000), CPoint(10000, 5000))});
    // The source has to be on the spread before the text is made from it: the constructor gets no
    // root, and reaches the document only through the source.
    spread.AppendChild(source);
    // Made from a shape of the document, with a click: the new run's story
    // stands in the document's root, and the cache is let go afterwards.
    const CPoint click(4000, 5100);
    auto* made = new PathTextObject(source, &click);
    ASSERT_EQ(made->GetCurveCount(), 1);
    ASSERT_NE(made->GetStory(0), nullptr);
    EXPECT_EQ(made->GetStory(0)->GetRoot(), &root);
    EXPECT_EQ(made->GetStoryRootCache(), nullptr);
    // Placed on the page: a run added later joins the root too.
    spread.AppendChild(made);
    // The cache is empty by now, so the root must be found through the object's own place on the
    // spread.
    PathTextCurve* later = made->CreateCurve(0);
    ASSERT_NE(later, nullptr);
    ASSERT_NE(later->GetStory(), nullptr);
    EXPECT_EQ(later->GetStory()->GetRoot(), &root);
    // Outside a document there is no root to join.
    PathTextObject alone(Path({Line(CPoint(0, 0), CPoint(10000, 0))}));
    EXPECT_EQ(PathTextObject::StoryRootOf(&alone), nullptr);
}

TEST(PathTextObject, ScalingScalesThePathAndTheSizesOnlyWhenUniform)
{
    struct Case
    {
        double sx, sy;
        int width;      // of the path afterwards
        int size;       // of the text afterwards
    };
    // Only a uniform scale reaches the text: (2, 1) widens the path from 40000 to 80000 and leaves
    // the size at 12000, while (2, 2) also doubles the size to 24000. When the path is refused as
    // too small, as with 40000 * 0.02 = 800, the size stays too, so text and path keep their
    // proportion.
    const Case cases[] = {
        {2, 1, 80000, 12000},
        {2, 2, 80000, 24000},
        {0.02, 0.02, 40000, 12000}, // would be 800 units wide: the path stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sx);
        OnPath on({Line(CPoint(0, 0), CPoint(40000, 40000))});
        PathTextObject& text = on.text;
            PathTextCurve* curve = text.CreateCurve(0);
        curve->GetStory()->SetText(CString(u"Sized"));
        curve->GetStory()->ApplyDelta(*Story::Delta(Story::GlyphInt::Size, 12000));
        text.Transform(V2DLtGeneral(V2DLtScale(c.sx, c.sy)));
        EXPECT_EQ(text.GetPath()->GetBBox().Width(), c.width);
        EXPECT_EQ(curve->GetStory()->GetState(0).GetAtts()->Get(Story::GlyphInt::Size), c.size);
        // The factor has gone into the path and the sizes, or was dropped, so none may be left in
        // the transform, where it would count a second time.
        EXPECT_DOUBLE_EQ(text.GetScale().GetX(), 1.0);
    }
}

TEST(PathTextObject, CurvesAreFoundBySubCurveIndex)
{
    OnPath on({Line(CPoint(0, 0), CPoint(1000, 0)), Line(CPoint(0, 0), CPoint(2000, 0))});
    PathTextObject& text = on.text;
    // Two sub-curves have the indexes 0 and 1; an index on either side of that range gives no run.
    EXPECT_EQ(text.CreateCurve(2), nullptr);
    EXPECT_EQ(text.CreateCurve(-1), nullptr);
    PathTextCurve* second = text.CreateCurve(1);
    // Asking again for a sub-curve that has a run returns that run, so text already on it is not
    // replaced.
    EXPECT_EQ(text.CreateCurve(1), second);
    EXPECT_EQ(text.FindCurve(1), second);
    EXPECT_EQ(text.FindCurve(0), nullptr);
    // GetCurve counts along the list of runs while FindCurve takes a sub-curve index: the single
    // run is first in the list although it stands on sub-curve 1.
    EXPECT_EQ(text.GetCurve(0), second);
    text.SetCurveStart(0, 0.5); // no text there: nothing
    text.SetCurveStart(1, 0.5);
    EXPECT_DOUBLE_EQ(text.GetCurveStart(1), 0.5);
    EXPECT_DOUBLE_EQ(text.GetCurveStart(0), 0.0);
    // A run alone is not text: its story must hold something first.
    EXPECT_FALSE(text.HasText());
    second->GetStory()->SetText(CString(u"x"));
    EXPECT_TRUE(text.HasText());
}

TEST(PathTextObject, PositionSnapshotRestoresPathOriginsAndAttributes)
{
    OnPath on({Line(CPoint(0, 0), CPoint(40000, 40000))});
    PathTextObject& text = on.text;
    // A copy, because the object's own path is scaled below and could not serve as the expected
    // value.
    const V2DPolyCurve path = *text.GetPath();
    PathTextCurve* curve = text.CreateCurve(0);
    curve->GetStory()->SetText(CString(u"Sized"));
    curve->GetStory()->ApplyDelta(*Story::Delta(Story::GlyphInt::Size, 12000));
    const double length = curve->GetLength();
    // Taken before the scaling. Restore is not told which object to put back, so the snapshot is
    // tied to this one and must be used while it lives.
    std::unique_ptr<ObjectPosition> snapshot(text.CreatePosition(1));
    text.Transform(V2DLtGeneral(V2DLtScale(2, 2)));
    // Makes sure that the scaling did change the size, so that the restore has something to undo.
    ASSERT_EQ(curve->GetStory()->GetState(0).GetAtts()->Get(Story::GlyphInt::Size), 24000);
    snapshot->Restore(true);
    EXPECT_EQ(*text.GetPath(), path);
    // The length depends on the path, so the run has to follow the restored path and not keep the
    // doubled length.
    EXPECT_DOUBLE_EQ(curve->GetLength(), length);
    EXPECT_EQ(curve->GetStory()->GetState(0).GetAtts()->Get(Story::GlyphInt::Size), 12000);
}

TEST(PathTextObject, TextTransformOfAPositionInNoCurveIsTheIdentity)
{
    // A line down the page turns its text, so a real position has a transform that differs from
    // the identity. On a level line from the origin the two answers could look alike.
    OnPath on({Line(CPoint(0, 0), CPoint(0, 40000))});
    PathTextObject& text = on.text;
    Story::FixedMetricsFontProvider fonts;
    PathTextCurve* curve = text.CreateCurve(0);
    curve->GetFirstLayout()->SetFontProvider(&fonts);
    curve->GetStory()->SetText(CString(u"Down"));
    curve->ComposeText(true);
    const Story::CLayPos first(curve->GetFirstLayout(), 0, 0, 0);
    EXPECT_FALSE(text.GetTextTransform(first).IsIdentity());
    // A position made without a layout belongs to no run.
    EXPECT_TRUE(text.GetTextTransform(Story::CLayPos()).IsIdentity());
}

TEST(PathTextObject, AStyleSetsStartEndAdjustAndAlignmentOfNewCurves)
{
    V2DPolyCurve path;
    path.AddCurve(Line(CPoint(0, 0), CPoint(40000, 0)));
    path.AddCurve(Line(CPoint(0, 0), CPoint(0, 40000)));
    PathTextHelper::PathTextStyle style;
    // One entry only, for sub-curve 0. Its first four values are the start, the end, the vertical
    // adjust and the alignment, as the checks below read them back.
    style.AddCurve({0.1, 0.9, 0.3, 2, {}});
    LayoutKeepingRoot root;
    PathTextObject text(path);
    text.SetStoryRootCache(&root);
    // Set before any run is created, so that the checks show which creation drops it: it is still
    // 5 after the first and -1 after the second.
    text.SetStyleID(5);
    PathTextCurve* styled = text.CreateCurve(0, &style);
    EXPECT_DOUBLE_EQ(styled->GetStart(), 0.1);
    EXPECT_DOUBLE_EQ(styled->GetEnd(), 0.9);
    EXPECT_DOUBLE_EQ(styled->GetVerticalAdjust(), 0.3);
    EXPECT_EQ(styled->GetFirstLayout()->GetArtisticAlignType(), 2);
    EXPECT_EQ(text.GetStyleID(), 5);
    // No data for the second sub-curve: defaults, and the style is dropped.
    PathTextCurve* plain = text.CreateCurve(1, &style);
    EXPECT_DOUBLE_EQ(plain->GetStart(), 0.0);
    EXPECT_EQ(text.GetStyleID(), -1);
}

TEST(PathTextObject, CurveOperationsAtPointsAndByIndex)
{
    OnPath on({Line(CPoint(0, 0), CPoint(40000, 0))});
    PathTextObject& text = on.text;
    PathTextCurve* curve = text.CreateCurve(0);
    // Both points lie 700 off the line, on opposite sides, and only the nearest place on the curve
    // counts: 10000 of 40000 is 0.25 and 30000 of 40000 is 0.75. The points read back therefore
    // have a y of 0.
    text.MoveStartTo(0, CPoint(10000, 700));
    text.MoveEndTo(0, CPoint(30000, -700));
    EXPECT_NEAR(text.GetCurveStart(0), 0.25, 1e-6);
    EXPECT_NEAR(text.GetCurveEnd(0), 0.75, 1e-6);
    CPoint start, end;
    EXPECT_TRUE(text.GetCurveStartPoint(0, &start, nullptr));
    EXPECT_TRUE(text.GetCurveEndPoint(0, &end, nullptr));
    EXPECT_EQ(start, CPoint(10000, 0));
    EXPECT_EQ(end, CPoint(30000, 0));
    EXPECT_FALSE(text.GetCurveStartPoint(1, &start, nullptr));
    // Points on no curve change nothing.
    text.MoveStartTo(1, CPoint(0, 0));
    EXPECT_EQ(text.FindCurveOfColumn(curve->GetColumn()), 0);
    EXPECT_EQ(text.FindCurveOfLayout(curve->GetFirstLayout()), 0);
    // A layout of no run answers 1, which is one past the last index here and not a negative
    // number, so a caller has to compare the result with the count.
    EXPECT_EQ(text.FindCurveOfLayout(nullptr), 1);
    // An index without a run is allowed and measures 0.
    EXPECT_EQ(text.GetCurveCapHeight(3), 0);
}

TEST(PathTextObject, AutoFitDefaultGoesToEveryRun)
{
    V2DPolyCurve path;
    path.AddCurve(Line(CPoint(0, 0), CPoint(40000, 0)));
    path.AddCurve(Line(CPoint(0, 0), CPoint(0, 40000)));
    LayoutKeepingRoot root;
    PathTextObject source(path);
    source.SetStoryRootCache(&root);
    // The source has one run and the target two, so the target's second run can get the setting
    // only if the default is applied beyond the first.
    source.CreateCurve(0)->GetFirstLayout()->SetTextAutoFit(Story::TextAutoFit::BestFit);
    VCAttributesMgr defaults;
    source.StoreDefaultAttributes(&defaults);
    PathTextObject target(path);
    target.SetStoryRootCache(&root);
    // Both runs exist before the defaults are applied, since this checks that existing runs are
    // changed.
    target.CreateCurve(0);
    target.CreateCurve(1);
    target.ApplyDefaultAttributes(&defaults, CRect(0, 0, 100, 100));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(target.GetCurve(i)->GetFirstLayout()->GetTextAutoFit(), Story::TextAutoFit::BestFit);
}

// The artistic text accessors of each form: path text keeps no text of
// its own, so its read-only forms answer none while its modifiable ones
// answer the first curve in the list (not the first sub-curve).
TEST(PathTextObject, ArtTextAccessorsOfBothForms)
{
    LayoutKeepingRoot artRoot;
    ArtTextObject art;
    art.CreateStory(&artRoot);
    OnPath twoCurves({Line(CPoint(0, 0), CPoint(40000, 0)), Line(CPoint(0, 0), CPoint(0, 40000))});
    // Created in the reverse of path order, so that the first run in the list is the one on
    // sub-curve 1. A lookup by sub-curve index would give the other run and fail.
    PathTextCurve* first = twoCurves.text.CreateCurve(1);
    twoCurves.text.CreateCurve(0);
    OnPath noCurves({Line(CPoint(0, 0), CPoint(40000, 0))});

    // Untyped pointers are enough, as only identity is compared.
    struct Parts
    {
        const void* layout;
        const void* column;
        const void* story;
    };
    struct Case
    {
        const char* name;
        ArtTextObject* object;
        Parts readOnly;
        Parts modifiable;
    };
    const Parts own{art.GetLayout(0), art.GetColumn(0), art.GetStory(0)};
    const Parts firstCurve{first->GetFirstLayout(), first->GetColumn(), first->GetStory()};
    const Parts none{nullptr, nullptr, nullptr};
    const Case cases[] = {
        {"artistic text", &art, own, own},
        {"path text", &twoCurves.text, none, firstCurve},
        {"path text without curves", &noCurves.text, none, none},
    };
    // If these were null, the table would expect null everywhere and could no longer tell the
    // forms apart.
    ASSERT_NE(own.layout, nullptr);
    ASSERT_NE(firstCurve.layout, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The const reference selects the read-only forms; the same calls through the plain
        // pointer below select the modifiable ones.
        const ArtTextObject& readOnly = *c.object;
        EXPECT_EQ(readOnly.GetArtLayout(), c.readOnly.layout);
        EXPECT_EQ(readOnly.GetArtColumn(), c.readOnly.column);
        EXPECT_EQ(readOnly.GetArtStory(), c.readOnly.story);
        EXPECT_EQ(c.object->GetArtLayout(), c.modifiable.layout);
        EXPECT_EQ(c.object->GetArtColumn(), c.modifiable.column);
        EXPECT_EQ(c.object->GetArtStory(), c.modifiable.story);
    }
}

// A move lays out again what the modifiable accessor answers: for path
// text the first curve only; a move with flags, or none, lays out nothing.
TEST(PathTextObject, AMoveComposesTheFirstCurvesLayout)
{
    struct Case
    {
        const char* name;
        V2DLtGeneral move;
        int flags;
        bool composed;
    };
    const Case cases[] = {
        {"a move", V2DLtGeneral(V2DLtTranslate(500, 700)), 0, true},
        {"a move with flags", V2DLtGeneral(V2DLtTranslate(500, 700)), 1, false},
        {"no move", V2DLtGeneral(), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnPath on({Line(CPoint(0, 0), CPoint(40000, 0)), Line(CPoint(0, 0), CPoint(0, 40000))});
        PathTextCurve* first = on.text.CreateCurve(0);
        PathTextCurve* second = on.text.CreateCurve(1);
        // Both runs start without a layout, so a composed one afterwards can only come from
        // ApplyTransform.
        for (PathTextCurve* curve : {first, second}) {
            curve->GetStory()->SetText(CString(u"Moved"));
            curve->UncomposeText();
        }
        on.text.ApplyTransform(c.move, c.flags);
        EXPECT_EQ(first->GetFirstLayout()->IsComposed(), c.composed);
        EXPECT_FALSE(second->GetFirstLayout()->IsComposed());
    }
}


// A delta given to path text goes to every run through the text engine's
// command: a character style resolves through the style sheet over each
// run's local changes, as in any selected text, and the last paragraph end
// follows the text. Afterwards every run is laid out.
TEST(PathTextObject, AGlyphDeltaReachesEveryRunAsTheTextCommandAppliesIt)
{
    struct Case
    {
        const char* name;
        // A function instead of a ready delta, so that each round fills a new one.
        std::function<void(Story::CGlyphAttsDelta&)> make;
    };
    const Case cases[] = {
        {"a size", [](Story::CGlyphAttsDelta& d) { d.Add(Story::GlyphInt::Size, 9000); }},
        {"a character style",
         [](Story::CGlyphAttsDelta& d) { d.Add(Story::GlyphString::CharStyleName, CString(u"Strong")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnPath on({Line(CPoint(0, 0), CPoint(40000, 0)), Line(CPoint(0, 0), CPoint(0, 40000))});
        // The delta carries only the name of the style, so the style has to be in the sheet of the
        // root that the stories share before the delta is applied.
        Story::CStyleSheet* sheet = on.root.GetStyleSheet();
        Story::CStyle strong(CString(u"Strong"), false);
        Story::CGlyphAttsDelta bold;
        bold.Add(Story::GlyphInt::Weight, 700);
        // Differs from the local 30000 set by fill and from the 9000 of the other case, so the
        // size shows which source won.
        bold.Add(Story::GlyphInt::Size, 20000);
        strong.SetGlyphAttsDelta(&bold);
        sheet->Add(strong);
        // Each run, and a story beside them taken through the command the
        // plain way, hold the same text with a local change in the middle.
        const auto fill = [](Story::CStory& story, const char16_t* text) {
            story.SetText(CString(text));
            story.ApplyDelta(*Story::Delta(Story::GlyphInt::Size, 30000));
            // Makes the values vary along the text. The stretch lies at the same positions in
            // every story filled here, which the comparison of the two runs relies on.
            story.GetParagraph(0)->ApplyGlyphDelta(1, 3, *Story::Delta(Story::GlyphBool::Italic, true));
        };
        PathTextCurve* first = on.text.CreateCurve(0);
        PathTextCurve* second = on.text.CreateCurve(1);
        fill(*first->GetStory(), u"Along\nthe top");
        fill(*second->GetStory(), u"Down");
        Kernel::CPtr<Story::CStory> plain = on.root.NewStory();
        fill(*plain, u"Along\nthe top");
        // Removes the layouts, so that the last check shows that ApplyGlyphDelta composed the runs
        // itself.
        for (PathTextCurve* curve : {first, second})
            curve->UncomposeText();

        Story::CGlyphAttsDelta delta;
        c.make(delta);
        // The selection starts empty at the beginning and is then widened. The same delta goes
        // through the command here and through the object below, so the expected values come from
        // the text engine and not from numbers in this test.
        Story::CSelection all(plain->begin(), plain->begin());
        all.SelectAll();
        Story::CCmdApplyGlyphDelta(&delta).Do(&all);
        on.text.ApplyGlyphDelta(delta);

        Story::CStory& story = *first->GetStory();
        ASSERT_EQ(story.size(), plain->size());
        // The last position is the paragraph end that closes the story. It is left out of the loop
        // because the object treats it differently from the command.
        const int last = story.size() - 1;
        for (int at = 0; at < last; ++at)
            EXPECT_TRUE(story.GetState(at).GetAtts()->GetValues() == plain->GetState(at).GetAtts()->GetValues())
                << at;
        // The last end takes the change as the letter before it did.
        EXPECT_TRUE(story.GetState(last).GetAtts()->GetValues() == story.GetState(last - 1).GetAtts()->GetValues());
        EXPECT_FALSE(plain->GetState(last).GetAtts()->GetValues() == plain->GetState(last - 1).GetAtts()->GetValues())
            << "the command alone leaves the last end as it was";
        Story::CStory& down = *second->GetStory();
        // "Down" has its letters at 0 to 3 and its end at 4. The letters compare with the first
        // four of "Along", which had the same local changes; position 4 there is a letter, so the
        // end is compared with the other story's last end.
        for (int at = 0; at < down.size(); ++at)
            EXPECT_TRUE(down.GetState(at).GetAtts()->GetValues() == story.GetState(at < 4 ? at : last).GetAtts()->GetValues())
                << at;
        for (PathTextCurve* curve : {first, second})
            EXPECT_TRUE(curve->GetFirstLayout()->IsComposed());
    }
}

// Shrunk text stands on the path as text made at the smaller size does:
// the last line's height does not keep the old size through its end.
TEST(PathTextObject, ShrunkTextIsLaidOutAsTextMadeAtItsSize)
{
    // Declared before the objects whose layouts are pointed at it, so it outlives them.
    Story::FixedMetricsFontProvider fonts;
    // The font provider and the size have to be set before composing, as the layout is worked out
    // from both. The run returned belongs to the object passed in.
    const auto make = [&](OnPath& on, int size) {
        PathTextCurve* curve = on.text.CreateCurve(0);
        curve->GetFirstLayout()->SetFontProvider(&fonts);
        curve->GetStory()->SetText(CString(u"Small"));
        curve->GetStory()->ApplyDelta(*Story::Delta(Story::GlyphInt::Size, size));
        curve->ComposeText(true);
        return curve;
    };
    OnPath shrunk({Line(CPoint(0, 0), CPoint(80000, 0))});
    PathTextCurve* curve = make(shrunk, 48000);
    const int tall = curve->GetCapHeight();
    // No ComposeText follows: the delta itself lays the run out again, and the checks read that
    // layout.
    shrunk.text.ApplyGlyphDelta(*Story::Delta(Story::GlyphInt::Size, 12000));
    OnPath made({Line(CPoint(0, 0), CPoint(80000, 0))});
    PathTextCurve* reference = make(made, 12000);
    // Equal heights alone would also pass if the size had no effect on the height, so the drop
    // from 48000 must show as well.
    EXPECT_LT(curve->GetCapHeight(), tall);
    EXPECT_EQ(curve->GetCapHeight(), reference->GetCapHeight());
    // The first and last letters of "Small". Any difference in advances adds up along the line, so
    // the last glyph would show it even where the first one matches.
    for (int g : {0, 4}) {
        const Story::CLayPos at(curve->GetFirstLayout(), 0, 0, g);
        const Story::CLayPos atReference(reference->GetFirstLayout(), 0, 0, g);
        EXPECT_TRUE(shrunk.text.GetTextTransform(at) == made.text.GetTextTransform(atReference)) << g;
    }
}
