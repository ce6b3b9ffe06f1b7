/*
 * Drives a live DornelView through selection calls and document hints, then checks the labels left
 * selected, the hints counted by a listener on the document and the lines the recording tool wrote
 * to the shared log. Before each test the harness installs that tool, activates the view and
 * empties the log, in that order, so setup calls are not counted. Application settings are swapped
 * in for a scope and put back when it ends, so the flags of one test do not reach the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ViewTestSupport.h"
#include "app/tile/TileEngine.h"
#include "document/DornelDoc.h"
#include "document/IDornelDocListener.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/geom/V2DLtGeneral.h"

namespace {

// Counts the selection and layer hints the document sends.
class HintCounter : public IDornelDocListener
{
public:
    // Registration lasts exactly as long as the counter, so the document must outlive it. In these
    // tests the counter is a local while the document belongs to the test object, which is
    // destroyed later.
    explicit HintCounter(DornelDoc& document) : m_document(document) { m_document.AddListener(this); }
    ~HintCounter() override { m_document.RemoveListener(this); }
    void OnDocumentUpdate(CView*, LONG hint, CObject*) override
    {
        // Hint 3 counts as a selection change and hint 59 as a layer announcement; other hints
        // pass uncounted.
        if (hint == 3)
            ++selection;
        if (hint == 59)
            ++layer;
    }
    int selection = 0;
    int layer = 0;

private:
    DornelDoc& m_document;
};

// Application settings for the length of one test.
class ScopedSettings
{
public:
    ScopedSettings() : m_previous(ModelServices::GetAppAttributes())
    {
        // The old pointer is already saved by the initialiser list here. The destructor body puts
        // it back before m_attributes is destroyed, so the global does not keep the address of a
        // dead object.
        ModelServices::SetAppAttributes(&m_attributes);
    }
    ~ScopedSettings() { ModelServices::SetAppAttributes(m_previous); }
    // Returns the object itself so that several keys can be set in one chained statement.
    ScopedSettings& Set(const char16_t* key, int value)
    {
        m_attributes.Set(CString(key), value);
        return *this;
    }

private:
    VCAttributesMgr m_attributes;
    VCAttributesMgr* m_previous;
};

class ViewSelectionTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // The recording tool has to be current before the view is activated, and the log is
        // cleared last. Otherwise the entries from the tool change and the activation would add to
        // the counts a test takes.
        fixture.View().SetCurrentTool(fixture.View().GetToolManager().GetTool(RUNTIME_CLASS(RecordingTool)),
                                      false, false);
        fixture.Activate();
        ViewLog().clear();
    }
    DrawObject* O(const char16_t* label) { return fixture.Site().Find(label); }
    // Gives the labels in the selection's own order, so comparing with a list checks the order as
    // well as the members.
    std::vector<std::u16string> Labels() const
    {
        std::vector<std::u16string> labels;
        const Selection& selection = *fixture.View().GetSelection();
        for (int i = 0; i < selection.GetCount(); ++i)
            labels.push_back(selection.GetAt(i)->GetLabel().GetString());
        return labels;
    }
    // Compares whole entries, so counting "Activate" does not pick up "Deactivate". The comparison
    // yields 0 or 1, which is added to n.
    int Count(const std::string& entry) const
    {
        int n = 0;
        for (const std::string& logged : ViewLog())
            n += logged == entry;
        return n;
    }

    // Mutable because Labels() is const yet calls the non-const View(). Public because the step
    // lambdas reach it through a ViewSelectionTest reference.
    mutable ViewFixture fixture;
};

} // namespace

TEST_F(ViewSelectionTest, EachOperationChangesOnlyWhenSomethingDiffers)
{
    DornelView& view = fixture.View();
    HintCounter hints(fixture.Document());
    using Labels_ = std::vector<std::u16string>;
    struct Step
    {
        const char* what;
        // A plain function pointer: the lambdas capture nothing and get the running test as their
        // argument.
        bool (*run)(ViewSelectionTest&);
        // One flag sets four expectations: the returned value, the number of selection hints, and
        // the number of tool deactivations and activations.
        bool changed;
        Labels_ after;
    };
    // The steps run in order, each starting from the selection the one before left, so inserting
    // or moving one alters what later steps must expect. The step for K is the odd one: it expects
    // a reported change, one hint and one tool cycle although the labels stay {B}.
    const Step steps[] = {
        {"select A",
         [](ViewSelectionTest& t) { return t.fixture.View().SelectObject(t.O(u"A"), true); },
         true,
         {u"A"}},
        {"A again, alone",
         [](ViewSelectionTest& t) { return t.fixture.View().SelectObject(t.O(u"A"), true); },
         false,
         {u"A"}},
        {"add B",
         [](ViewSelectionTest& t) { return t.fixture.View().SelectObject(t.O(u"B"), false); },
         true,
         {u"A", u"B"}},
        {"add mode toggles A off",
         [](ViewSelectionTest& t) { return t.fixture.View().SelectObject(t.O(u"A"), false); },
         true,
         {u"B"}},
        {"an object of a spread not shown",
         [](ViewSelectionTest& t) { return t.fixture.View().SelectObject(t.O(u"K"), false); },
         true,
         {u"B"}},
        {"a list, clearing first",
         [](ViewSelectionTest& t) {
             // The second argument clears the old selection first, the third lets objects already
             // selected toggle off. Here B goes and A and N come in.
             return t.fixture.View().SelectObjects(t.fixture.Site().Select({u"A", u"N"}), true, true);
         },
         true,
         {u"A", u"N"}},
        {"the same list again, adding without toggling",
         [](ViewSelectionTest& t) {
             // With neither clearing nor toggling, A and N are both selected already, so nothing
             // differs and no hint may go out.
             return t.fixture.View().SelectObjects(t.fixture.Site().Select({u"A", u"N"}), false, false);
         },
         false,
         {u"A", u"N"}},
        {"the list toggled",
         [](ViewSelectionTest& t) {
             // N is selected at this point, so toggling removes it and leaves A.
             return t.fixture.View().SelectObjects(t.fixture.Site().Select({u"N"}), false, true);
         },
         true,
         {u"A"}},
        {"clear", [](ViewSelectionTest& t) { return t.fixture.View().ClearSelection(false); }, true, {}},
        {"clear when empty",
         [](ViewSelectionTest& t) { return t.fixture.View().ClearSelection(false); },
         false,
         {}},
    };
    for (const Step& step : steps) {
        // The hint counter keeps running over the whole table, so each step is judged by the
        // difference. The log is emptied instead, which lets the tool counts below be absolute.
        const int hintsBefore = hints.selection;
        ViewLog().clear();
        // An equal count before and after shows that each opened tool update was closed again,
        // also on the steps that change nothing.
        const int bracketBefore = view.GetToolUpdateCount();
        EXPECT_EQ(step.run(*this), step.changed) << step.what;
        EXPECT_EQ(Labels(), step.after) << step.what;
        EXPECT_EQ(hints.selection - hintsBefore, step.changed ? 1 : 0) << step.what;
        EXPECT_EQ(view.GetToolUpdateCount(), bracketBefore) << step.what << ": the bracket is closed";
        // The tool goes down and up once around a change, never otherwise.
        EXPECT_EQ(Count("Deactivate"), step.changed ? 1 : 0) << step.what;
        EXPECT_EQ(Count("Activate"), step.changed ? 1 : 0) << step.what;
    }
}

TEST_F(ViewSelectionTest, AutoselectLayerAnnouncesTheLayerOfTheNewSelectionOnly)
{
    DornelView& view = fixture.View();
    HintCounter hints(fixture.Document());
    {
        // The inner block limits the settings: at its closing brace the former attributes return,
        // and the last selection below runs without them.
        ScopedSettings settings;
        settings.Set(u"Autoselect Layer", 1).Set(u"Edit All Layers", 1);
        // This raises the layer count to 1. The later checks expect the same 1, so any further
        // announcement would show as 2.
        EXPECT_TRUE(view.SelectObject(O(u"N"), true));
        EXPECT_EQ(hints.layer, 1) << "the notes layer is announced";
        EXPECT_TRUE(view.ClearSelection(false));
        EXPECT_EQ(hints.layer, 1) << "deselecting leaves the layer";
        // A spread other than the current one is not its layer's home here.
        EXPECT_TRUE(view.SelectObject(O(u"K"), true));
        EXPECT_EQ(hints.layer, 1);
    }
    EXPECT_TRUE(view.SelectObject(O(u"A"), true));
    EXPECT_EQ(hints.layer, 1) << "the setting is off";
}

TEST_F(ViewSelectionTest, LeavingALayerDeselectsItsObjectsUnlessEditAllLayers)
{
    DornelView& view = fixture.View();
    Spread* spread = view.GetCurrentSpread();
    ASSERT_NE(spread, nullptr);
    Layer* primary = spread->FindLayer(view.GetPrimaryLayerInfo());
    ASSERT_NE(primary, nullptr);
    LayerInfo* other = nullptr;
    // Walks all layers of the spread and keeps the info of the last one that is not the primary
    // layer.
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        if (layer != primary)
            other = layer->GetInfo();
    ASSERT_NE(other, nullptr);
    // Each pass installs its own settings and selects A and N afresh, clearing first, so the
    // second does not depend on what the first left selected.
    for (int editAll : {1, 0}) {
        ScopedSettings settings;
        settings.Set(u"Edit All Layers", editAll);
        view.SelectObjects(fixture.Site().Select({u"A", u"N"}), true, false);
        std::vector<std::u16string> onPrimary;
        // Looks up which of the two labels lies on the primary layer instead of assuming it.
        // Exactly one must, or the test could not tell the layer left from the layer entered.
        for (const char16_t* label : {u"A", u"N"})
            if (O(label)->GetLayer() == primary)
                onPrimary.push_back(label);
        ASSERT_EQ(onPrimary.size(), 1u);
        view.SetCurrentLayer(other);
        const std::vector<std::u16string> after = Labels();
        if (editAll)
            EXPECT_EQ(after.size(), 2u) << "every layer stays editable";
        else
            EXPECT_EQ(after.size(), 1u) << "the object of the layer left is deselected";
        // One check for both passes: the object must still be found when editAll is 1 and must be
        // missing when it is 0.
        EXPECT_EQ(std::find(after.begin(), after.end(), onPrimary[0]) != after.end(), editAll == 1);
    }
}

TEST_F(ViewSelectionTest, RememberedPointsKeepNineAndMapThroughTheWorldTransform)
{
    DornelView& view = fixture.View();
    DrawObject* a = O(u"A");
    DrawObject* b = O(u"B");
    std::vector<CPoint> points;
    // An object without remembered points is reported by a false result.
    EXPECT_FALSE(view.GetRememberedPoints(a, points));

    // Stores (0,0) to (9,0), ten different points, then (9,0) once more. Nine remain, (1,0) to
    // (9,0): the tenth pushed out (0,0), and the repeat pushed out nothing.
    for (int i = 0; i < 10; ++i)
        view.RememberObjectPoint(a, CPoint(i, 0));
    view.RememberObjectPoint(a, CPoint(9, 0));
    ASSERT_TRUE(view.GetRememberedPoints(a, points));
    ASSERT_EQ(points.size(), 9u) << "the tenth drops the oldest; a pair is kept once";
    const V2DLtGeneral world = a->GetWorldTransform();
    for (int i = 0; i < 9; ++i) {
        // The points come back mapped by the object's world transform, oldest first, so index 0
        // must be (1,0) after mapping.
        CPoint expected(i + 1, 0);
        world.ApplyTo(static_cast<POINT&>(expected));
        EXPECT_EQ(points[std::size_t(i)], expected) << i;
    }

    // A selection's hint remembers three corners of each object's box,
    // replacing what was remembered of it; hint 5 forgets a removed one.
    Selection ab = fixture.Site().Select({u"A", u"B"});
    fixture.Document().UpdateAllViews(nullptr, 3, &ab);
    // Emptied before each query so that the checks see only what that query delivers.
    points.clear();
    ASSERT_TRUE(view.GetRememberedPoints(b, points));
    const VCRect box = b->GetBBox();
    // Top left, centre and bottom right, in that order. The centre uses integer division, and each
    // point is then mapped as the view maps it.
    std::vector<CPoint> expected = {CPoint(box.left, box.top),
                                    CPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2),
                                    CPoint(box.right, box.bottom)};
    for (CPoint& point : expected)
        b->GetWorldTransform().ApplyTo(static_cast<POINT&>(point));
    EXPECT_EQ(points, expected);
    points.clear();
    EXPECT_TRUE(view.GetRememberedPoints(a, points));
    // A held nine points before the hint, so three shows that they were replaced and not added to.
    EXPECT_EQ(points.size(), 3u);

    Selection removed = fixture.Site().Select({u"B"});
    fixture.Document().UpdateAllViews(nullptr, 5, &removed);
    points.clear();
    EXPECT_FALSE(view.GetRememberedPoints(b, points));
    EXPECT_TRUE(view.GetRememberedPoints(a, points));
}

TEST_F(ViewSelectionTest, HintsSelectDeselectAndDropALayersObjects)
{
    DornelView& view = fixture.View();
    DornelDoc& document = fixture.Document();
    HintCounter hints(document);

    // 4: select these, replacing the selection, while the view is active.
    view.SelectObject(O(u"B"), true);
    Selection wanted = fixture.Site().Select({u"A", u"N"});
    document.UpdateAllViews(nullptr, 4, &wanted);
    EXPECT_EQ(Labels(), (std::vector<std::u16string>{u"A", u"N"}));
    // An empty list is a different case from a null one: with hint 4 it leaves A and N selected,
    // while a null list with hint 5 further down clears everything.
    Selection none(&document);
    document.UpdateAllViews(nullptr, 4, &none);
    EXPECT_EQ(Labels().size(), 2u) << "an empty list changes nothing";

    // 57: the selected objects of the layer go.
    auto* notes = dynamic_cast<Layer*>(O(u"N")->GetLayer());
    ASSERT_NE(notes, nullptr);
    // The selections made above have already been counted, so only the difference across hint 57
    // is checked.
    const int before = hints.selection;
    document.UpdateAllViews(nullptr, 57, notes);
    EXPECT_EQ(Labels(), std::vector<std::u16string>{u"A"});
    EXPECT_EQ(hints.selection - before, 1);

    // 5: removing an unselected object keeps the selection; removing an
    // ancestor of a selected one clears it with the selection-change form.
    Selection unrelated = fixture.Site().Select({u"B"});
    document.UpdateAllViews(nullptr, 5, &unrelated);
    EXPECT_EQ(Labels(), std::vector<std::u16string>{u"A"});
    view.SelectObject(O(u"D"), true);
    ViewLog().clear();
    // The list holds only G, not the selected D, so the view has to look at D's ancestors to find
    // the match.
    Selection ancestor = fixture.Site().Select({u"G"});
    document.UpdateAllViews(nullptr, 5, &ancestor);
    EXPECT_TRUE(Labels().empty());
    view.SelectObject(O(u"A"), true);
    document.UpdateAllViews(nullptr, 5, nullptr);
    EXPECT_TRUE(Labels().empty()) << "no list: everything goes";

    // An inactive view ignores hint 4.
    view.OnActivateView(false, nullptr, &view);
    // The same list selected two objects earlier. The selection is empty before this call, so
    // staying empty shows that the hint had no effect.
    document.UpdateAllViews(nullptr, 4, &wanted);
    EXPECT_TRUE(Labels().empty());
}

TEST_F(ViewSelectionTest, HintFifteenStartsAgainFromTheLastLayer)
{
    DornelView& view = fixture.View();
    HintCounter hints(fixture.Document());
    ScopedSettings settings;
    settings.Set(u"Edit All Layers", 1);
    // The counter was created after the view's setup, so the single layer announcement expected
    // below comes from this hint.
    fixture.Document().UpdateAllViews(nullptr, 15, nullptr);
    EXPECT_EQ(hints.layer, 1);
    EXPECT_TRUE(view.IsZoomedToFit());
}
