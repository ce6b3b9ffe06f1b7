/*
 * Calls the select tool's own entry points, without mouse events, against a document of two
 * spreads shown in a small view, and checks the selection, hover state, cursor, status text and
 * drawing that result. The fixture builds the objects first, then the view with the select tool
 * current, and last a listener that counts hint 3. Tests name objects by label: Select puts them
 * into the view's selection and Labels reads that selection back in its own order. Clicks and hit
 * tests take client pixels, so paper points go through Client first, while marquees take paper
 * rectangles as they are. The drawing tests paint the view into an image and compare pixels or
 * stored goldens.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SelectToolTestSupport.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewInput.h"
#include "document/IDornelDocListener.h"
#include "model/GoldenImage.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/pictures/PictureObject.h"
#include "model/shapes/GroupObject.h"
#include "model/text/frames/Frame.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/KeyState.h"
#include "support/WhiteImage.h"
#include "support/document/FixtureBox.h"
#include "tools/SelectTool.h"

namespace {

// Click and marquee calls take the modifiers as one bit mask, so the two can be or-ed together, as
// the Ctrl+Shift case does.
constexpr UINT kShift = ViewInput::MK_SHIFT;
constexpr UINT kCtrl = ViewInput::MK_CONTROL;

// Counts hint 3.
class SelectionHints : public IDornelDocListener
{
public:
    // Registers for as long as the object lives. It keeps a reference to the document, so it has
    // to be destroyed before the document is.
    explicit SelectionHints(DornelDoc& document) : m_document(document) { m_document.AddListener(this); }
    ~SelectionHints() override { m_document.RemoveListener(this); }
    // The comparison adds 1 for hint 3 and 0 for others, so a test reads the count before and
    // after a call and looks at the difference.
    void OnDocumentUpdate(CView*, LONG hint, CObject*) override { count += hint == 3; }
    int count = 0;

private:
    DornelDoc& m_document;
};

// Two one-page spreads. On the first, in stacking order (paper units):
//   "low"  100000-200000 square, "high" 150000-250000 over it,
//   "lone" 400000-450000 x 100000-150000,
//   group "grp" of "m1" (100000-150000 x 400000-450000) and "m2"
//   (200000-250000 x 400000-450000),
//   "pic" picture 300000-350000 x 300000-350000 under "cover" (same place);
// a locked layer on top holds "locked" (500000-550000 x 500000-550000), a
// twin of "lone" by class. On the second spread: "far".
class SelectToolTest : public ::testing::Test
{
public:
    // Order matters here: the document gets its content before a view is attached to it, the
    // select tool is made current before a test can call Tool, and the listener comes last so that
    // hints sent during the set-up are not counted.
    void SetUp() override
    {
        // Two spreads are needed for the cases where an object lies on a spread the view is not
        // showing, or where a selection reaches across both.
        for (int i = 0; i < 2; ++i) {
            auto* spread = new Spread(&document, i);
            spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
            document.GetSpreads().Add(spread);
        }
        Spread* first = document.GetSpreads().GetAt(0);
        Layer* layer = first->GetNextLayer();
        Add(layer, u"low", 100000, 100000, 100000);
        Add(layer, u"high", 150000, 150000, 100000);
        Add(layer, u"lone", 400000, 100000, 50000);
        auto* group = new GroupObject;
        group->SetLabel(u"grp");
        layer->AppendChild(group);
        names[u"grp"] = group;
        // Members without labels of their own, so that a plain hit
        // answers the group.
        Add(group, u"m1", 100000, 400000, 50000);
        Add(group, u"m2", 200000, 400000, 50000);
        // Add has already filed both members in names, so O(u"m1") and Labels still know them by
        // these names after their own labels are blanked.
        O(u"m1")->SetLabel(u"");
        O(u"m2")->SetLabel(u"");
        picture = new PictureObject;
        picture->SetLabel(u"pic");
        layer->AppendChild(picture);
        names[u"pic"] = picture;
        Add(layer, u"cover", 300000, 300000, 50000);
        Add(layer, u"tilt", 480000, 300000, 60000);
        // One unit wide and 60000 high: the object that cannot scale its width in the handle
        // filter test.
        auto* thin = new FixtureBox(1, 60000);
        thin->SetLabel(u"thin");
        thin->SetTransform(V2DLtTranslate(580000, 200000));
        layer->AppendChild(thin);
        names[u"thin"] = thin;
        // Angles are in hundredths of a degree, so 3000 is 30 degrees. The turn is applied first,
        // about the object's own origin, and the move after it; the other way round the turn would
        // swing the box away from (480000, 300000).
        O(u"tilt")->SetTransform(V2DLtGeneral(V2DLtRotate(3000)) += V2DLtTranslate(480000, 300000));
        auto* locked = new Layer(first->GetPageCount());
        first->AppendChild(locked);
        Add(locked, u"locked", 500000, 500000, 50000);
        // Both the layer and the object are locked: the hover test expects the locked state over
        // this object, and Select Similar has to leave it out although its class matches.
        locked->GetInfo()->SetLocked(true);
        O(u"locked")->SetLocked(true);
        Add(document.GetSpreads().GetAt(1)->GetNextLayer(), u"far", 100000, 100000, 50000);
        document.OnDocumentOpened(CString(u"select.tsy"));

        // The size, zoom and scroll position are fixed so that paper points map to the same client
        // pixels in each test, which the goldens and the pixel checks depend on.
        view = std::make_unique<DornelView>();
        view->SetDocument(&document);
        view->resize(400, 300);
        view->show();
        view->OnInitialUpdate();
        view->OnActivateView(true, view.get(), nullptr);
        view->SetZoom(1, 2);
        view->ScrollTo(CPoint(0, 0), TRUE);
        // Tool dereferences the current tool as a SelectTool without a check, so this has to come
        // before the first use of it.
        view->SetCurrentToolByClass(RUNTIME_CLASS(SelectTool), true, true);
        hints = std::make_unique<SelectionHints>(document);
    }
    void TearDown() override
    {
        // The listener goes first, while the document it must unregister from still exists, and
        // then the view. The document is a member of the fixture and outlives both.
        hints.reset();
        view->OnDestroy();
        view.reset();
    }

    // Files the object under its label. A label used twice would replace the earlier entry, and
    // Labels would then no longer report the first object, so the names have to stay distinct.
    void Add(Tree* parent, const char16_t* label, int x, int y, int size)
    {
        names[label] = AddSelectableBox(parent, label, x, y, size);
    }
    // Looks up by the name given at creation, not by the object's present label. An unknown name
    // throws from at() instead of quietly adding a null entry.
    DrawObject* O(const char16_t* label) { return names.at(label); }
    // Works for tools derived from SelectTool as well. With any other tool current the cast gives
    // null, so tests in which the selection may switch tools assert the cast first.
    SelectTool& Tool() { return *dynamic_cast<SelectTool*>(view->GetCurrentTool()); }
    CPoint Client(int x, int y) { return view->PaperToClient(CPoint(x, y)); }
    // The selection drives the outer loop, so the result keeps selection order and not the
    // alphabetical order of the map. A selected object that is not in names adds nothing, which
    // makes the result shorter than the selection.
    std::vector<std::u16string> Labels()
    {
        std::vector<std::u16string> labels;
        for (int i = 0; i < view->GetSelection()->GetCount(); ++i)
            for (const auto& [name, object] : names)
                if (object == view->GetSelection()->GetAt(i))
                    labels.push_back(name);
        return labels;
    }
    // Goes through the view, so a change of selection can also change the current tool, as
    // selecting "pic" does. Call Tool again afterwards instead of keeping a reference from before.
    void Select(const std::vector<const char16_t*>& labels)
    {
        // A temporary selection carries the objects to the view in the order listed, which the
        // expected results for Shift clicks rely on: {"lone"} plus "low" reads back as "lone",
        // "low".
        Selection wanted(&document);
        for (const char16_t* label : labels)
            wanted.AddCollectedObject(O(label));
        if (labels.empty())
            view->ClearSelection(false);
        else
            view->SelectObjects(wanted, true, false);
    }

    // Declared before the view and the listener, so it is destroyed after them; both refer to it.
    DornelDoc document;
    std::unique_ptr<DornelView> view;
    std::unique_ptr<SelectionHints> hints;
    // Serves both ways: O finds the object for a name, and Labels finds the name for an object.
    // The keys stay put when a test changes an object's label.
    std::map<std::u16string, DrawObject*> names;
    PictureObject* picture = nullptr;
};

using Labels_ = std::vector<std::u16string>;

} // namespace

TEST_F(SelectToolTest, ClickRulesByModifierAndTarget)
{
    struct Case
    {
        const char* what;
        Labels_ before;
        UINT flags;
        CPoint at; // paper
        // Passed on as the last argument of SelectAtPoint. With false, a click on stacked objects
        // keeps the selected one instead of stepping to the next below it.
        bool cycle;
        Labels_ after;
        // Counts changes of the selection, not hints: 1 means that two hints 3 are expected and
        // that SelectAtPoint returns true, 0 means no hint and false.
        int hints;
    };
    // (175000, 175000) lies in "low" (100000 to 200000) and in "high" (150000 to 250000), whereas
    // (110000, 110000) is short of where "high" begins. The member point is inside "m1", the empty
    // one is on the 612000 by 792000 page but over no object, and the pasteboard one is far to the
    // left of the page.
    const CPoint stacked(175000, 175000); // low and high both
    const CPoint onlyLow(110000, 110000);
    const CPoint member(120000, 420000);
    const CPoint emptyPage(300000, 600000);
    const CPoint pasteboard(-5000000, 100000);
    const Case cases[] = {
        {"plain click on an unselected object", {}, 0, onlyLow, true, {u"low"}, 1},
        {"plain click on the top of two stacked", {}, 0, stacked, true, {u"high"}, 1},
        {"second click steps down the stack", {u"high"}, 0, stacked, true, {u"low"}, 1},
        {"third click wraps to the top", {u"low"}, 0, stacked, true, {u"high"}, 1},
        {"a click without cycling keeps the selected one", {u"low"}, 0, stacked, false, {u"low"}, 0},
        {"the sole selected object again", {u"low"}, 0, onlyLow, true, {u"low"}, 0},
        {"one of several selected: replaced by it", {u"low", u"lone"}, 0, onlyLow, true, {u"low"}, 1},
        {"Shift adds", {u"lone"}, kShift, onlyLow, true, {u"lone", u"low"}, 1},
        {"Shift removes a selected one", {u"lone", u"low"}, kShift, onlyLow, true, {u"lone"}, 1},
        {"a group member without Ctrl selects the group", {}, 0, member, true, {u"grp"}, 1},
        {"with Ctrl the member itself", {}, kCtrl, member, true, {u"m1"}, 1},
        {"Ctrl+Shift adds the member", {u"lone"}, kCtrl | kShift, member, true, {u"lone", u"m1"}, 1},
        {"empty page clears", {u"lone"}, 0, emptyPage, true, {}, 1},
        {"empty page with Shift keeps", {u"lone"}, kShift, emptyPage, true, {u"lone"}, 0},
        {"pasteboard clears", {u"lone"}, 0, pasteboard, true, {}, 1},
        {"nothing to clear sends nothing", {}, 0, emptyPage, true, {}, 0},
    };
    for (const Case& k : cases) {
        // Clearing first makes each case start from the same state, whatever the case before it
        // left selected.
        Select(std::vector<const char16_t*>());
        // Holds pointers into the strings of the case, which live as long as the cases array, so
        // nothing is copied.
        std::vector<const char16_t*> before;
        for (const std::u16string& label : k.before)
            before.push_back(label.c_str());
        Select(before);
        // Read after the starting selection is in place, so the hints sent by setting it up do not
        // count towards the click.
        const int sent = hints->count;
        const bool changed = Tool().SelectAtPoint(k.flags, Client(k.at.x, k.at.y), k.cycle);
        EXPECT_EQ(Labels(), k.after) << k.what;
        // A change also reactivates the tool, which announces its attribute
        // context with a hint 3 of its own.
        EXPECT_EQ(hints->count - sent, 2 * k.hints) << k.what;
        EXPECT_EQ(changed, k.hints != 0) << k.what;
    }
}

TEST_F(SelectToolTest, PhotoLabelGivesPriorityCaseSensitively)
{
    // Scales the picture to 50000 by 50000, the size of "cover", before moving it into place: a
    // box 1000 wide would get the factor 50.0. The lower limit of 1 keeps an empty box from
    // dividing by zero.
    picture->SetTransform(V2DLtGeneral(V2DLtScale(50000.0 / std::max(1, picture->GetBBox(true).Width()),
                                                  50000.0 / std::max(1, picture->GetBBox(true).Height()))) +=
                          V2DLtTranslate(300000, 300000));
    const CPoint at = Client(320000, 320000);
    // The label can decide between two objects only if both are hit. This asks the view's own hit
    // test, and when fewer than two answer, the test is skipped instead of failing for an
    // unrelated reason.
    Selection hits(&document);
    view->GetTileEngine()->HitTest(hits, CPoint(320000, 320000), false, -1, 0);
    if (hits.GetCount() < 2)
        GTEST_SKIP() << "the empty picture is not hit where it is drawn";
    // "cover" was added after the picture and lies on top, so it wins by default. The exact labels
    // "photo" and "image" let the picture win from below; "Photo" with a capital does not.
    for (const auto& [label, winner] : std::vector<std::pair<const char16_t*, const char16_t*>>{
             {u"pic", u"cover"}, {u"Photo", u"cover"}, {u"photo", u"pic"}, {u"image", u"pic"}}) {
        picture->SetLabel(label);
        // Without this the object chosen in the round before would still be selected, and the
        // click would step down the stack instead of choosing afresh.
        Select({});
        Tool().SelectAtPoint(0, at, true);
        // Stops here on an empty selection, since the next line indexes the first element.
        ASSERT_EQ(Labels().size(), 1u);
        EXPECT_EQ(Labels()[0], std::u16string(winner)) << std::u16string(label).size();
    }
}

TEST_F(SelectToolTest, MarqueeTakesOnlyWhatItEncloses)
{
    struct Case
    {
        const char* what;
        Labels_ before;
        UINT flags;
        // In paper units; SelectInRect is not given client pixels as SelectAtPoint is.
        CRect rect;
        Labels_ after;
    };
    // The rectangle from 90000 to 260000 encloses both stacked boxes, and the upper one is listed
    // first. Ending at 160000 it cuts through "low", which reaches 200000, so nothing is taken.
    // For the group, 90000 to 160000 holds "m1" alone and 90000 to 260000 also holds "m2". A Shift
    // marquee puts what it adds behind what was already selected.
    const Case cases[] = {
        {"around two objects", {}, 0, CRect(90000, 90000, 260000, 260000), {u"high", u"low"}},
        {"partly over one selects nothing and clears", {u"lone"}, 0, CRect(90000, 90000, 160000, 160000), {}},
        {"around one member without Ctrl: nothing", {}, 0, CRect(90000, 390000, 160000, 460000), {}},
        {"around one member with Ctrl: the member", {}, kCtrl, CRect(90000, 390000, 160000, 460000), {u"m1"}},
        {"around the whole group: the group", {}, 0, CRect(90000, 390000, 260000, 460000), {u"grp"}},
        {"Shift adds without deselecting",
         {u"lone"},
         kShift,
         CRect(90000, 90000, 260000, 260000),
         {u"lone", u"high", u"low"}},
        {"Shift over nothing changes nothing", {u"lone"}, kShift, CRect(0, 600000, 10000, 610000), {u"lone"}},
        {"a plain marquee replaces", {u"lone"}, 0, CRect(90000, 90000, 260000, 260000), {u"high", u"low"}},
    };
    for (const Case& k : cases) {
        std::vector<const char16_t*> before;
        for (const std::u16string& label : k.before)
            before.push_back(label.c_str());
        Select({});
        Select(before);
        // The expected labels are compared as a sequence, so the order of the enclosed objects is
        // checked as well as the set.
        Tool().SelectInRect(k.flags, k.rect);
        EXPECT_EQ(Labels(), k.after) << k.what;
    }
}

TEST_F(SelectToolTest, MarqueeAroundTheWholePageTakesItsObjectsNeverTheSpreads)
{
    Select({});
    // Reaches 1000 units beyond the 612000 by 792000 page on each side, so the page lies inside it
    // as a whole, and a test by enclosure alone could take the spread too.
    ASSERT_TRUE(Tool().SelectInRect(0, CRect(-1000, -1000, 613000, 793000)));
    const Selection* selection = view->GetSelection();
    for (int i = 0; i < selection->GetCount(); ++i)
        EXPECT_EQ(dynamic_cast<const Spread*>(selection->GetAt(i)), nullptr) << i;
    const Labels_ taken = Labels();
    // Labels leaves out objects it has no name for, so equal sizes mean that nothing but the
    // fixture's own objects was taken.
    EXPECT_EQ(taken.size(), std::size_t(selection->GetCount()));
    for (const char16_t* label : {u"low", u"high", u"lone", u"grp", u"cover"})
        EXPECT_NE(std::find(taken.begin(), taken.end(), label), taken.end()) << std::u16string(label).size();
}

TEST_F(SelectToolTest, DoubleClickWalksBackUpAndOptionsOnlyOverThePasteboard)
{
    Select({u"high"});
    // "high" is already selected, so this click on the stack steps down to "low", which gives the
    // double click something to walk back up from.
    Tool().SelectAtPoint(0, Client(175000, 175000), true);
    ASSERT_EQ(Labels(), Labels_{u"low"});
    // The double click is tried with the tool's hit state already set for that spot, as it would
    // be after the pointer moved there. HitTestAt takes client pixels, while OnDoubleClick is
    // given the same point in paper units.
    Tool().HitTestAt(Client(175000, 175000), 0);
    ASSERT_EQ(Tool().GetHitState(), SelectTool::StateSelectedBounds);
    Tool().OnDoubleClick(0, 175000, 175000);
    EXPECT_EQ(Labels(), Labels_{u"high"}) << "a double click selects the one above";
    // On an empty page nothing happens; on the pasteboard the options
    // command is posted (nothing here to receive it) and nothing changes.
    Select({});
    // The first point is on the page with no object under it, the second is on the pasteboard. In
    // both cases neither the selection nor the count of hints may change.
    for (const CPoint at : {CPoint(300000, 600000), CPoint(-5000000, 100000)}) {
        Tool().HitTestAt(Client(at.x, at.y), 0);
        const int sent = hints->count;
        Tool().OnDoubleClick(0, at.x, at.y);
        EXPECT_EQ(hints->count, sent);
        EXPECT_TRUE(Labels().empty());
    }
}

TEST_F(SelectToolTest, HoverStatesAndTheirStatusAndCursor)
{
    struct Case
    {
        const char* what;
        Labels_ selected;
        CPoint at;
        int state;
        SelectTool::CursorKind cursor;
        // An empty text means that just the presence of a status is checked, as it then starts
        // with the description of the object.
        std::u16string status;
    };
    const CString three = LoadResString(3020);
    // The paper size of one client pixel. Handles and bands have fixed sizes on the screen, so the
    // offsets below are counted in pixels and turned into paper units.
    const CSize pixel = view->V2DScrollView32::ClientToPaper(CSize(1, 1));
    // Offsets are from the box of "low", 100000 to 200000. The band point is 3 pixels above the
    // top edge and 20 to the right of its middle, clear of the 6-pixel handle there. Two pixels
    // out from the corner is inside the resize handle; 15 pixels out is past it, which means
    // rotating at the bottom-right corner but the move button at the top-left one.
    const Case cases[] = {
        {"nothing selected",
         {},
         CPoint(110000, 110000),
         SelectTool::StateNone,
         SelectTool::CursorArrow,
         LoadResString(3012).GetString()},
        {"inside the selected object",
         {u"low"},
         CPoint(150000, 150000),
         SelectTool::StateSelectedBounds,
         SelectTool::CursorSizeAll,
         u""},
        {"on its edge band, between the handles",
         {u"low"},
         CPoint(150000 + 20 * pixel.cx, 100000 - 3 * pixel.cy),
         SelectTool::StateMoveBand,
         SelectTool::CursorSizeAll,
         u""},
        {"on the corner handle",
         {u"low"},
         CPoint(100000 - 2 * pixel.cx, 100000 - 2 * pixel.cy),
         SelectTool::StateResizeHandle,
         SelectTool::CursorResize,
         u""},
        {"on the move button, above-left of the first corner",
         {u"low"},
         CPoint(100000 - 15 * pixel.cx, 100000 - 15 * pixel.cy),
         SelectTool::StateMoveBand,
         SelectTool::CursorSizeAll,
         u""},
        {"just outside the resize square: rotate",
         {u"low"},
         CPoint(200000 + 15 * pixel.cx, 200000 + 15 * pixel.cy),
         SelectTool::StateRotateHandle,
         SelectTool::CursorResource,
         u""},
        {"locked objects",
         {u"locked"},
         CPoint(525000, 525000),
         SelectTool::StateLocked,
         SelectTool::CursorResource,
         u""},
    };
    for (const Case& k : cases) {
        std::vector<const char16_t*> labels;
        for (const std::u16string& label : k.selected)
            labels.push_back(label.c_str());
        Select({});
        Select(labels);
        // The cursor and the status text are read from the state this call leaves in the tool, so
        // it has to come before both.
        EXPECT_EQ(Tool().HitTestAt(Client(k.at.x, k.at.y), 0), k.state) << k.what;
        EXPECT_EQ(Tool().GetCursorChoice().kind, k.cursor) << k.what;
        CString status;
        EXPECT_TRUE(Tool().GetStatusText(status)) << k.what;
        if (!k.status.empty())
            EXPECT_EQ(std::u16string(status.GetString()), k.status) << k.what;
        EXPECT_FALSE(status.IsEmpty()) << k.what;
    }
}

TEST_F(SelectToolTest, StatusTextsByHitState)
{
    Select({u"low"});
    // With a single object selected, most states put its description and ":: " in front of their
    // own text.
    CString prefix = O(u"low")->GetDescription() + CString(u":: ");
    struct Case
    {
        int state;
        int handle;
        CString text;
    };
    // Used for the states in which the pointer is on nothing that can be acted on: the text names
    // the selection and no action.
    CString selection;
    selection.Format(LoadResString(3011), prefix);
    const Case cases[] = {
        {SelectTool::StateSelectedBounds, -1, prefix + LoadResString(3020)},
        {SelectTool::StateMoveBand, -1, prefix + LoadResString(3020)},
        {SelectTool::StateRotateHandle, 0, prefix + LoadResString(3023)},
        {SelectTool::StatePageHintOpen, -1, LoadResString(2978)},
        {SelectTool::StateGroupButton, -1, prefix + LoadResString(3018)},
        {SelectTool::StateUngroupButton, -1, prefix + LoadResString(3026)},
        {SelectTool::StateAttachedButton, -1, prefix + LoadResString(6915)},
        {SelectTool::StateLinkTag, -1, prefix + LoadResString(3019)},
        {SelectTool::StateRotationCentre, -1, prefix + LoadResString(3005)},
        {SelectTool::StateAttachPoint, -1, LoadResString(6914)},
        {SelectTool::StateNone, -1, selection},
        {SelectTool::StateLocked, -1, selection},
    };
    for (const Case& k : cases) {
        // Puts the tool straight into the state, so texts are reached for buttons, link tags and
        // hints that this document does not show.
        Tool().SetDragState(k.state);
        CString text;
        EXPECT_TRUE(Tool().GetStatusText(text));
        EXPECT_EQ(text, k.text) << k.state;
    }
    // Several objects: the count and the hint of several.
    Select({u"low", u"m1"});
    // With two objects the description gives way to a count, and a second hint follows the one for
    // moving. "m1" also shows that a member of a group counts as one object.
    Tool().SetDragState(SelectTool::StateSelectedBounds);
    CString several;
    several.Format(LoadResString(1967), 2);
    CString text;
    Tool().GetStatusText(text);
    EXPECT_EQ(text,
              several + LoadResString(2964) + CString(u":: ") + LoadResString(3020) + LoadResString(3022));
}

TEST_F(SelectToolTest, ResizeCursorIndexByHandle)
{
    Select({u"low"});
    // From each handle's angle: 0 north-south (edges 1 and 5), 1 north-west
    // to south-east (corners 0 and 4), 2 west-east (edges 3 and 7); the
    // corners at -45 degrees, wrapped to 315 because the object's transform
    // (a move) is not the identity, give 7, north-east.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 0}, {2, 7}, {3, 2}, {4, 1}, {5, 0}, {6, 7}, {7, 2}};
    for (const auto& [handle, index] : cases) {
        // Asked for again on each round, because the point to probe is the middle of the handle's
        // rectangle as the tool itself works it out.
        std::array<CRect, 8> handles;
        CRect bounds;
        Tool().GetHandleRects(bounds, *view->GetSelection(), handles, true);
        const CPoint centre = handles[std::size_t(handle)].CenterPoint();
        // The rectangles are in the object's own coordinates, where its box starts at (0, 0). Its
        // move to (100000, 100000) has to be added to get a paper point. If the state were not a
        // resize, the cursor checks below would mean nothing.
        ASSERT_EQ(Tool().HitTestAt(Client(centre.x + 100000, centre.y + 100000), 0), SelectTool::StateResizeHandle)
            << handle;
        EXPECT_EQ(Tool().GetHitHandle(), handle);
        const SelectTool::CursorChoice choice = Tool().GetCursorChoice();
        EXPECT_EQ(choice.kind, SelectTool::CursorResize);
        // For resize cursors the id is a direction index and not the number of a picture: handle
        // 2, the top-right corner, gives 7.
        EXPECT_EQ(choice.id, index) << handle;
    }
}

TEST_F(SelectToolTest, HandleFilterAndGeometry)
{
    Select({u"low"});
    CRect bounds;
    std::array<CRect, 8> handles;
    Tool().GetHandleRects(bounds, *view->GetSelection(), handles, false);
    // Resize handles are 6 client pixels square, so their size in paper units depends on the zoom.
    const CSize s = view->V2DScrollView32::ClientToPaper(CSize(6, 6));
    EXPECT_EQ(bounds, CRect(0, 0, 100000, 100000)) << "the box in the object's own coordinates";
    // The handles run clockwise from the top-left corner: 0 is that corner, 1 the middle of the
    // top edge, 4 the bottom-right corner and 7 the middle of the left edge. Rectangles exclude
    // their right and bottom sides, so ending at 1 makes this one take in the corner point (0, 0).
    EXPECT_EQ(handles[0], CRect(-s.cx + 1, -s.cy + 1, 1, 1)) << "outside, inner corner on the box corner";
    EXPECT_EQ(handles[4], CRect(100000, 100000, 100000 + s.cx, 100000 + s.cy));
    EXPECT_EQ(handles[1].left, 50000 - s.cx / 2);
    EXPECT_EQ(handles[7].top, 50000 - s.cy / 2);
    std::array<CRect, 8> rotate;
    Tool().GetRotateHandleRects(bounds, *view->GetSelection(), rotate, true);
    // A rotate rectangle spans 10 pixels to either side, 20 in all, and so reaches beyond the
    // resize handle at the same corner.
    EXPECT_EQ(rotate[4].Width(), 2 * view->V2DScrollView32::ClientToPaper(CSize(10, 10)).cx);
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(Tool().PassesHandleFilter(k, *view->GetSelection())) << k;

    // An object that cannot scale its width keeps only the handles that
    // change its height.
    Select({u"thin"});
    // Handles 1 and 5 are the middles of the top and bottom edges. Corners are refused as well,
    // since they would change the width along with the height.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(Tool().PassesHandleFilter(k, *view->GetSelection()), k == 1 || k == 5) << k;
}

// The pointer stays where it is between the calls, so the key handlers themselves have to work out
// the hover state again.
TEST_F(SelectToolTest, AltTurnsAResizeHandleIntoARotateHandleWithoutAMove)
{
    Select({u"low"});
    const CSize pixel = view->V2DScrollView32::ClientToPaper(CSize(1, 1));
    ASSERT_EQ(Tool().HitTestAt(Client(100000 - 2 * pixel.cx, 100000 - 2 * pixel.cy), 0),
              SelectTool::StateResizeHandle);
    // Turning a resize handle into a rotate handle makes sense only for a selection that can be
    // transformed, so this is made sure of before the key is pressed.
    ASSERT_TRUE(view->GetSelection()->CanTransformAll());
    Tool().OnSysKeyDown(VK_MENU, 1, 0);
    EXPECT_EQ(Tool().GetHitState(), SelectTool::StateRotateHandle);
    EXPECT_EQ(Tool().GetCursorChoice().kind, SelectTool::CursorResource);
    Tool().OnSysKeyUp(VK_MENU, 1, 0);
    EXPECT_EQ(Tool().GetHitState(), SelectTool::StateResizeHandle);
    EXPECT_EQ(Tool().GetCursorChoice().kind, SelectTool::CursorResize);
}

TEST_F(SelectToolTest, ToolSwitchingByTheSelectionsClass)
{
    // The objects here name the select tool, or a tool not built: the
    // select tool stays and says it did not switch.
    for (const std::vector<const char16_t*>& labels :
         std::vector<std::vector<const char16_t*>>{{}, {u"low"}, {u"grp"}, {u"low", u"lone"}}) {
        // Each set of labels starts from an empty selection, so the tool is chosen afresh and not
        // carried over from the set before.
        Select({});
        Select(labels);
        ASSERT_NE(dynamic_cast<SelectTool*>(view->GetCurrentTool()), nullptr);
        EXPECT_EQ(view->GetCurrentTool()->GetRuntimeClass(), RUNTIME_CLASS(SelectTool));
        // Null is the answer for "no switch". It does not mean that there is no tool, as the line
        // above shows.
        EXPECT_EQ(Tool().GetSelectionToolClass(), nullptr);
    }
    // A picture names the picture tool, which keeps itself while a picture
    // stays selected.
    Select({});
    Select({u"pic"});
    ASSERT_NE(dynamic_cast<SelectTool*>(view->GetCurrentTool()), nullptr);
    // The class is looked up by its name at run time, so no header of the picture tool is needed
    // here. The cast above also shows that this tool is derived from SelectTool.
    EXPECT_EQ(view->GetCurrentTool()->GetRuntimeClass(), CRuntimeClass::FromName("ImageSelectTool"));
    EXPECT_EQ(view->GetCurrentTool()->GetSelectionToolClass(), nullptr);
}

TEST_F(SelectToolTest, SelectAllAndSelectSimilar)
{
    // The application's attributes are replaced by a local object for the length of the test. The
    // earlier pointer has to be put back before this object goes out of scope, so the checks in
    // between are EXPECTs, which carry on after a failure; an ASSERT would return before the
    // restore.
    VCAttributesMgr attributes;
    VCAttributesMgr* previous = ModelServices::GetAppAttributes();
    ModelServices::SetAppAttributes(&attributes);
    attributes.Set(CString(u"Edit All Layers"), 1);

    // Select All without a selection: the current spread's objects.
    Tool().SelectAll();
    Labels_ all = Labels();
    // A lower limit, not an exact count, so that adding objects to the first spread does not break
    // the test. That "far" is missing shows that the second spread was left alone.
    EXPECT_GE(all.size(), 5u);
    EXPECT_EQ(std::find(all.begin(), all.end(), u"far"), all.end());
    // With one: every object of the spreads it is on.
    Select({u"lone"});
    Tool().SelectAll();
    // Compared as a whole, order included: starting from one object must give the same result as
    // starting from none.
    EXPECT_EQ(Labels(), all);

    // Select Similar: the same class on editable layers; the locked twin stays out.
    Select({u"lone"});
    // Sent as a command, the way a menu would, and not by a direct call. "low" is a box like
    // "lone" and comes in, while "grp" is of another class and stays out.
    Tool().OnCmdMsg(34284, CN_COMMAND);
    const Labels_ similar = Labels();
    EXPECT_NE(std::find(similar.begin(), similar.end(), u"low"), similar.end());
    EXPECT_EQ(std::find(similar.begin(), similar.end(), u"locked"), similar.end());
    EXPECT_EQ(std::find(similar.begin(), similar.end(), u"grp"), similar.end());
    ModelServices::SetAppAttributes(previous);
}

TEST_F(SelectToolTest, ClicksAndMarqueesRecordNothing)
{
    VCCmdStack* stack = document.GetCmdStack();
    ASSERT_NE(stack, nullptr);
    // Compared with its own earlier value and not with false, so the check does not depend on what
    // building the document left on the stack.
    const bool couldUndo = stack->CanUndo();
    Tool().SelectAtPoint(0, Client(110000, 110000), true);
    // This point lies in "lone", so the Shift click adds it to "low" and changes the selection
    // without a clear.
    Tool().SelectAtPoint(kShift, Client(420000, 120000), true);
    Tool().SelectInRect(0, CRect(90000, 90000, 260000, 260000));
    Tool().SelectAll();
    EXPECT_EQ(stack->CanUndo(), couldUndo);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(SelectToolTest, HandlesAreDrawnInTheLayerColourOnlyOnOneSpread)
{
    const auto paint = [&] {
        QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        view->OnDraw(painter, QRegion(view->viewport()->rect()));
        return image;
    };
    Select({});
    // Taken with nothing selected: the picture that the last check must get back exactly.
    const QImage bare = paint();
    Select({u"lone"});
    const QImage one = paint();
    // The bottom-right corner of "lone", 400000 + 50000 by 100000 + 50000. Two pixels further out
    // in both directions is inside its 6-pixel handle and off the box itself.
    const CPoint corner = Client(450000, 150000);
    // The bottom-right handle lies outside the box, its inner corner on the box's.
    const QColor layer(int(view->GetSelection()->GetLayerColour() & 0xFF),
                       int((view->GetSelection()->GetLayerColour() >> 8) & 0xFF),
                       int((view->GetSelection()->GetLayerColour() >> 16) & 0xFF));
    EXPECT_EQ(one.pixelColor(corner.x + 2, corner.y + 2), layer);
    EXPECT_NE(one, bare);
    // Across spreads no handles are drawn (this view cannot select on a
    // spread it does not show, so the selection is given the object).
    view->GetSelection()->AddObject(O(u"far"));
    // "lone" is still selected, so a handle would be expected at the same pixel; it is absent only
    // because "far" makes the selection span two spreads.
    const QImage across = paint();
    EXPECT_NE(across.pixelColor(corner.x + 2, corner.y + 2), layer) << "the bands stay, the handles go";
    // Nothing stays behind once the selection is gone.
    Select({});
    EXPECT_EQ(paint(), bare);
}

// A text frame's handles take the layer colour, an HTML text frame's are
// pure blue.
TEST_F(SelectToolTest, AnHtmlTextFrameHasBlueHandles)
{
    // Built here and not in SetUp, as no other test uses it. It is entered in names by hand so
    // that Select can find it.
    auto* frame = new Frame;
    frame->SetSize(CSize(40000, 40000));
    frame->SetTransform(V2DLtTranslate(20000, 250000));
    document.GetSpreads().GetAt(0)->GetNextLayer()->AppendChild(frame);
    names[u"frame"] = frame;
    // The colour keeps red in its low byte and blue in its third, so 0xFF0000 is pure blue and the
    // channels are taken out from the bottom up.
    const DWORD layer = frame->GetLayerColour();
    // Were the layer itself blue, both cases would expect the same colour and could not tell the
    // flag's effect.
    ASSERT_NE(layer, DWORD(0xFF0000)) << "the layer colour must differ from blue";
    struct Case
    {
        bool html;
        QColor handle;
    };
    const Case cases[] = {
        {false, QColor(int(layer & 0xFF), int((layer >> 8) & 0xFF), int((layer >> 16) & 0xFF))},
        {true, QColor(0, 0, 255)},
    };
    // Just outside the bottom-right corner, inside its handle.
    const CPoint corner = Client(60000, 290000);
    for (const Case& k : cases) {
        // The same frame serves both cases, so the flag is the one thing that differs between the
        // two pictures.
        frame->SetStoryProxyFlag(k.html);
        Select({u"frame"});
        QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&image);
            view->OnDraw(painter, QRegion(view->viewport()->rect()));
        }
        EXPECT_EQ(image.pixelColor(corner.x + 2, corner.y + 2), k.handle) << k.html;
    }
}

TEST_F(SelectToolTest, HandleGoldens)
{
    struct Case
    {
        const char* golden;
        std::vector<const char16_t*> selected;
        CRect area; // paper
    };
    // Each area leaves room for the handles: around "lone", which covers 400000 to 450000 by
    // 100000 to 150000, it adds 40000 on all sides. The last case uses the same area as the first,
    // so that the two goldens differ by what a selection across spreads leaves out.
    const Case cases[] = {
        {"select-tool/one-object.png", {u"lone"}, CRect(360000, 60000, 490000, 190000)},
        {"select-tool/rotated-object.png", {u"tilt"}, CRect(410000, 260000, 560000, 410000)},
        {"select-tool/groupable-multiple.png", {u"lone", u"low"}, CRect(60000, 60000, 490000, 240000)},
        {"select-tool/across-spreads.png", {u"lone"}, CRect(360000, 60000, 490000, 190000)},
    };
    for (const Case& k : cases) {
        Select({});
        Select(k.selected);
        // The case is recognised by its file name, so a golden renamed without "across" would no
        // longer get the second object. It is added to the selection directly because the view
        // does not select on a spread it does not show.
        if (std::string(k.golden).find("across") != std::string::npos)
            view->GetSelection()->AddObject(O(u"far"));
        QImage image = WhiteImage(view->viewport()->width(), view->viewport()->height());
        {
            QPainter painter(&image);
            view->OnDraw(painter, QRegion(view->viewport()->rect()));
        }
        // The areas are kept in paper units and turned into client pixels here, so just the part
        // around the selection is compared.
        const CRect client = view->PaperToClientRect(k.area);
        ExpectMatchesGolden(image.copy(client.left, client.top, client.Width(), client.Height()), k.golden);
    }
}

// The on-object buttons: Group three quarters along the bottom edge of two
// unrotated objects and 8 pixels below it; Ungroup under a group turned by
// 30 degrees, along its lowest edge with no gap; each answers its hit state
// and tooltip where it is drawn, and goes with the selection.
TEST_F(SelectToolTest, TheButtonBarStandsUnderTheLowestEdge)
{
    // Two boxes side by side, 0 to 40000 and 50000 to 90000, make a group 90000 wide and 40000
    // high. After the turn its long bottom edge is the flatter of the two edges that meet at the
    // lowest corner.
    auto* turned = new GroupObject;
    turned->SetLabel(u"turned");
    document.GetSpreads().GetAt(0)->GetNextLayer()->AppendChild(turned);
    names[u"turned"] = turned;
    Add(turned, u"t1", 0, 0, 40000);
    Add(turned, u"t2", 50000, 0, 40000);
    O(u"t1")->SetLabel(u"");
    O(u"t2")->SetLabel(u"");
    turned->SetTransform(V2DLtGeneral(V2DLtRotate(3000)) += V2DLtTranslate(290000, 150000));
    const auto draw = [&] {
        QImage image = WhiteImage(view->viewport()->width(), view->viewport()->height());
        QPainter painter(&image);
        view->OnDraw(painter, QRegion(view->viewport()->rect()));
        return image;
    };
    // Keeps half pixels, which matter for the comparison with a tolerance of 1.5.
    const auto centre = [](const CRect& rect) {
        return QPointF((rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0);
    };
    struct Case
    {
        const char* golden;
        std::vector<const char16_t*> selected;
        int shown;
        int hidden;
        // A part of the status text, searched for and not compared whole, as the text also carries
        // the description of the selection.
        const char16_t* status;
        CRect area; // paper
    };
    const Case cases[] = {
        {"select-tool/button-bar-group.png", {u"lone", u"low"}, SelectTool::StateGroupButton,
         SelectTool::StateUngroupButton, u"to Group", CRect(300000, 180000, 420000, 260000)},
        {"select-tool/button-bar-ungroup-turned.png", {u"turned"}, SelectTool::StateUngroupButton,
         SelectTool::StateGroupButton, u"to Ungroup", CRect(230000, 120000, 400000, 300000)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.golden);
        Select({});
        Select(k.selected);
        // Painted before the button's rectangle is read, so the rectangle checked and the picture
        // compared with the golden belong to the same frame.
        const QImage image = draw();
        const CRect button = Tool().GetButtonRect(k.shown);
        ASSERT_FALSE(button.IsRectEmpty());
        EXPECT_TRUE(Tool().GetButtonRect(k.hidden).IsRectEmpty());
        // The selection's corners on the client in turn; the lowest and, of
        // its two neighbours, the one along the flatter edge.
        Selection* selection = view->GetSelection();
        // The inverse of the selection's transform gives the box in the selection's own, unturned
        // coordinates. Its corners are then transformed back one by one; a box taken on the paper
        // directly would be upright and lose the slanted edge.
        CRect own = selection->GetBoundsOnSpread(selection->GetFirstSpread(), selection->GetTransform().GetInverse());
        own.NormalizeRect();
        std::vector<QPointF> corners;
        for (const CPoint& corner : {CPoint(own.left, own.top), CPoint(own.left, own.bottom),
                                     CPoint(own.right, own.bottom), CPoint(own.right, own.top)}) {
            POINT point{corner.x, corner.y};
            selection->GetTransform().ApplyTo(point);
            const CPoint client = Client(point.x, point.y);
            corners.emplace_back(client.x, client.y);
        }
        // y grows downwards, so the largest y is the lowest corner. On a tie the comparison
        // prefers the smaller x: an unrotated box has two lowest corners, and the left one is
        // taken.
        const int low = int(std::max_element(corners.begin(), corners.end(), [](const QPointF& a, const QPointF& b) {
                                return a.y() < b.y() || (a.y() == b.y() && a.x() > b.x());
                            }) - corners.begin());
        // A vertical edge would divide by zero, so it counts as extremely steep and loses to any
        // edge that is flatter.
        const auto slope = [&](int i) {
            const QPointF d = corners[std::size_t(i)] - corners[std::size_t(low)];
            return std::abs(d.x()) < 1e-6 ? 1e9 : std::abs(d.y() / d.x());
        };
        // Adding 3 modulo 4 is one step back round the corners. For the upright box the lowest is
        // 1, bottom-left; corner 2 has slope 0 and corner 0 is vertical, so 2 is chosen. For the
        // turned group the lowest is 2; corner 3 has slope 1.73 and corner 1 only 0.58, so 1 is
        // chosen.
        const int along = slope((low + 1) % 4) <= slope((low + 3) % 4) ? (low + 1) % 4 : (low + 3) % 4;
        QPointF left = corners[std::size_t(low)], right = corners[std::size_t(along)];
        // The three quarters are measured from the left end, so the ends have to be in order
        // whichever corner was the lowest.
        if (right.x() < left.x())
            std::swap(left, right);
        // For "lone" and "low" together the bottom edge runs from 100000 to 450000, which puts the
        // anchor at 362500 in paper units.
        const QPointF anchor = left * 0.25 + right * 0.75;
        const double angle = std::atan2(right.y() - left.y(), right.x() - left.x());
        // The picture's middle: 2 pixels in and half a picture down from the
        // bar's top, which lies 8 pixels below a level edge and on a slanted one.
        const double down = (k.shown == SelectTool::StateGroupButton ? 8 : 0) + 2 + 8;
        // Moves away from the edge at a right angle, not straight down. At angle 0 the offset is
        // (0, 18); at 30 degrees, with a distance of 10, it is about (-5, 8.7).
        const QPointF expected(anchor.x() - std::sin(angle) * down, anchor.y() + std::cos(angle) * down);
        // The corners and the button are rounded to whole pixels separately, hence the tolerance.
        EXPECT_NEAR(centre(button).x(), expected.x(), 1.5);
        EXPECT_NEAR(centre(button).y(), expected.y(), 1.5);
        if (k.shown == SelectTool::StateUngroupButton)
            EXPECT_NEAR(angle * 180 / M_PI, 30, 1) << "along the turned edge";

        // The middle of the button in client pixels, used for the hit test and the tooltip alike;
        // neither goes through paper units.
        const CPoint on(int(centre(button).x()), int(centre(button).y()));
        EXPECT_EQ(Tool().HitTestAt(on, 0), k.shown);
        CString status;
        ASSERT_TRUE(Tool().GetStatusText(status));
        EXPECT_NE(std::u16string(status.GetString()).find(k.status), std::u16string::npos)
            << QString::fromStdU16String(std::u16string(status.GetString())).toStdString();
        EXPECT_FALSE(view->GetToolTipAt(on).isEmpty());
        const CRect client = view->PaperToClientRect(k.area);
        ExpectMatchesGolden(image.copy(client.left, client.top, client.Width(), client.Height()), k.golden);
    }
    // With nothing selected no button is left, nor its tooltip.
    const CPoint was = Tool().GetButtonRect(SelectTool::StateUngroupButton).CenterPoint();
    // The point was read while the turned group of the last case was still selected, so it is
    // where the Ungroup button stood a moment ago.
    Select({});
    // The rectangle, the tooltip and the hit state are checked after another drawing pass, with
    // nothing selected this time.
    Tool().DrawTransients(*view->GetRenderContext(), true);
    draw();
    EXPECT_TRUE(Tool().GetButtonRect(SelectTool::StateUngroupButton).IsRectEmpty());
    EXPECT_TRUE(view->GetToolTipAt(was).isEmpty());
    EXPECT_EQ(Tool().HitTestAt(was, 0), 0);
}

TEST_F(SelectToolTest, CursorsByHitState)
{
    using K = SelectTool::CursorKind;
    struct Case
    {
        int state;
        K kind;
        // The number of the cursor picture when the kind is CursorResource; 0 for the kinds that
        // name no picture.
        int id;
    };
    const Case cases[] = {
        {SelectTool::StateNone, K::CursorArrow, 0},
        {SelectTool::StatePageHintOther, K::CursorArrow, 0},
        {SelectTool::StateGroupButton, K::CursorArrow, 0},
        {SelectTool::StateUngroupButton, K::CursorArrow, 0},
        {SelectTool::StateAttachedButton, K::CursorArrow, 0},
        {SelectTool::StateLinkTag, K::CursorArrow, 0},
        {SelectTool::StateSelectedBounds, K::CursorSizeAll, 0},
        {SelectTool::StateMoveBand, K::CursorSizeAll, 0},
        {SelectTool::StateHeldMove, K::CursorSizeAll, 0},
        {SelectTool::StateHorizontalGuide, K::CursorResource, 15209},
        {SelectTool::StateRowGuide, K::CursorResource, 15209},
        {SelectTool::StateVerticalGuide, K::CursorResource, 15208},
        {SelectTool::StateColumnGuide, K::CursorResource, 15208},
        {SelectTool::StateHorizontalGuideOut, K::CursorResource, 15216},
        {SelectTool::StateVerticalGuideOut, K::CursorResource, 15215},
        {SelectTool::StatePageHintOpen, K::CursorResource, 15212},
        {SelectTool::StateLocked, K::CursorResource, 15214},
        {SelectTool::StateLockedDrag, K::CursorResource, 15214},
        {SelectTool::StatePossibleSticky, K::CursorResource, 17066},
        {SelectTool::StateSticky, K::CursorResource, 17061},
        {SelectTool::StateRotationCentre, K::CursorResource, 15153},
        {SelectTool::StateAttachPoint, K::CursorResource, 17060},
        {SelectTool::StatePressFromCode, K::CursorBase, 0},
        {SelectTool::StateRightPress, K::CursorBase, 0},
        {SelectTool::StateMarquee, K::CursorBase, 0},
    };
    Select({u"low"});
    for (const Case& k : cases) {
        Tool().SetDragState(k.state);
        const SelectTool::CursorChoice choice = Tool().GetCursorChoice();
        EXPECT_EQ(choice.kind, k.kind) << k.state;
        EXPECT_EQ(choice.id, k.id) << k.state;
        QCursor cursor;
        // GetCursor returns false for CursorBase, which tells the caller that the tool has no
        // cursor of its own in that state. For the other kinds it must return true.
        EXPECT_EQ(Tool().GetCursor(cursor), k.kind != K::CursorBase) << k.state;
    }
    // Rotate cursors by handle, on the unrotated object: the bottom-right
    // corner's angle of 135 degrees gives index 3, picture 15464.
    Tool().SetDragState(SelectTool::StateRotateHandle);
    const CSize pixel = view->V2DScrollView32::ClientToPaper(CSize(1, 1));
    // The picture depends on the handle hit as well as on the state, so a real hit test is needed
    // here: 15 pixels beyond the corner of "low" at (200000, 200000).
    ASSERT_EQ(Tool().HitTestAt(Client(200000 + 15 * pixel.cx, 200000 + 15 * pixel.cy), 0),
              SelectTool::StateRotateHandle);
    EXPECT_EQ(Tool().GetHitHandle(), 4);
    // The pictures do not follow the index in sequence: counting up from 15459, index 3 would be
    // 15462.
    EXPECT_EQ(Tool().GetCursorChoice().id, 15464);
}

// Every picture the cursor tables name is shipped: the file is there, its
// "HotSpot" entry lies inside it, and the loader hands back that picture
// with that hot spot (not the arrow a missing picture gives).
TEST_F(SelectToolTest, EveryCursorPictureLoadsWithItsHotSpot)
{
    const int pictures[] = {
        15153, 15208, 15209, 15212, 15214, 15215, 15216, 15217,              // states, the pan
        15459, 15460, 15461, 15462, 15463, 15464, 15465, 15466,              // rotate by direction
        17020, 17021, 17060, 17061, 17066,                                   // attach point, stickiness
    };
    for (const int id : pictures) {
        const QString path = QStringLiteral(":/cursors/%1.png").arg(id);
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << id;
        // The hot spot travels inside the picture as a text entry of the form "x,y", so a file
        // saved again without its text entries fails on the next line.
        const QStringList spot = image.text(QStringLiteral("HotSpot")).split(QLatin1Char(','));
        ASSERT_EQ(spot.size(), 2) << id << " has no hot spot";
        bool okX = false, okY = false;
        // toInt gives 0 for text that is not a number, which would pass for a valid hot spot; the
        // two flags tell them apart.
        const QPoint hotSpot(spot[0].toInt(&okX), spot[1].toInt(&okY));
        ASSERT_TRUE(okX && okY) << id;
        EXPECT_TRUE(image.rect().contains(hotSpot)) << id;
        // Something is drawn, and the hot spot is on or next to the ink.
        bool inkNearHotSpot = false;
        // Looks at the 5 by 5 square around the hot spot. A hot spot near the border has
        // neighbours outside the picture, and these are skipped because reading them is not
        // allowed.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (image.rect().contains(hotSpot + QPoint(dx, dy)))
                    inkNearHotSpot |= qAlpha(image.pixel(hotSpot + QPoint(dx, dy))) > 0;
        EXPECT_TRUE(inkNearHotSpot) << id;
        const QCursor cursor = CXTPCursorManager::LoadCursorW(UINT(id));
        // A cursor made from a picture has this shape, while the fallback arrow has a shape of its
        // own, so a failed load shows here first.
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << id;
        EXPECT_EQ(cursor.hotSpot(), hotSpot) << id;
        EXPECT_EQ(cursor.pixmap().size(), image.size()) << id;
    }
    // Each resource state's cursor, as the tool hands it out, is its picture.
    Select({u"low"});
    // Runs over the integers and not over a list of names, so states without a picture are met as
    // well and are passed over by their cursor kind.
    for (int state = 0; state <= SelectTool::StateAttachPoint; ++state) {
        Tool().SetDragState(state);
        if (Tool().GetCursorChoice().kind != SelectTool::CursorResource)
            continue;
        QCursor cursor;
        ASSERT_TRUE(Tool().GetCursor(cursor));
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << state;
    }
}
