/*
 * Checks how a selection of drawing objects keeps its list, its own state and its answers in step
 * with a small document. The fixture builds that document before each test, files its objects
 * under short names, and has helpers that turn names into a selection and a selection back into
 * names. Several tests are tables: a row starts from a named list, makes one change or asks one
 * question, and compares the outcome. Rows of a table build their own selection but share the
 * document, so a row that altered the document would affect the rows after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/IDornelView.h"
#include "model/Selection.h"
#include "model/DrawObjectTestKinds.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/ThreeDObject.h"
#include "model/visitors/hittest/HitTestPointVisitor.h"
#include "model/visitors/InfoVisitor.h"
#include "model/visitors/VisitTestDocument.h"
#include "platform/common/VCAssertFailed.h"
#include "platform/mfc/CException.h"
#include "platform/table/CSelection.h"
#include "support/TestShape.h"

namespace {

// A shape with a fixed box and a name the tests read back.
class Box : public TestShape
{
public:
    Box(std::string name, const VCRect& box) : TestShape(box), m_Name(std::move(name)) {}
    std::string m_Name;
};

// Two page spreads, each with a visible layer, and a pasteboard:
//   spread 0: a, b, group g (m1, m2), 3-D object t holding shape s, and a
//             hidden layer with h;
//   spread 1: c;
//   pasteboard: p.
class SelectionTest : public ::testing::Test
{
public:
    // The fixture's members are public because table rows are captureless lambdas that reach them
    // through a SelectionTest reference. From the class that TEST_F derives, protected members
    // could not be used through a reference to the base.
    void SetUp() override
    {
        // The order of creation matters: the sorted lists expected below put objects of first
        // ahead of those of second.
        first = doc.AddPageSpread();
        second = doc.AddPageSpread();
        Layer* layer = AddLayer(first);
        hidden = AddLayer(first);
        hidden->GetInfo()->SetVisible(false);
        Add(layer, "a", VCRect(0, 0, 1000, 1000));
        Add(layer, "b", VCRect(2000, 500, 3000, 1500));
        g = new GroupObject;
        layer->AppendChild(g);
        Add(g, "m1", VCRect(0, 4000, 100, 4100));
        Add(g, "m2", VCRect(200, 4000, 300, 4100));
        // Add creates only Box shapes, so the group and the 3-D object are entered in the map by
        // hand. Without an entry, O would throw for them and List would leave them out.
        names["g"] = g;
        t = new ThreeDObject;
        layer->AppendChild(t);
        Add(t, "s", VCRect(5000, 5000, 5100, 5100));
        names["t"] = t;
        Add(hidden, "h", VCRect(0, 0, 10, 10));
        // This box overlaps a in coordinates but lies on another spread, so code that mixed
        // spreads would show up in the bounds. For c, a, b the expected bounds are -500 to 500
        // both ways, not a union reaching 3000.
        Add(AddLayer(second), "c", VCRect(-500, -500, 500, 500));
        Add(AddLayer(doc.GetSpecialSpread(0)), "p", VCRect(0, 0, 50, 50));
    }

    static Layer* AddLayer(Spread* spread)
    {
        auto* layer = new Layer;
        spread->AppendChild(layer);
        return layer;
    }
    // Names must be unique. A second Add with the same name overwrites the map entry, and the
    // earlier shape stays in the tree where List can no longer name it.
    void Add(Tree* parent, const std::string& name, const VCRect& box)
    {
        auto* shape = new Box(name, box);
        parent->AppendChild(shape);
        names[name] = shape;
    }
    // An unknown name throws std::out_of_range from at, so a misspelt table entry fails the test
    // instead of passing a null object on.
    DrawObject* O(const std::string& name) { return names.at(name); }
    // Builds the list in the order given. The false argument refuses repeats, so a name given
    // twice is listed once. Each addition counts as a change of membership, so centres, cached
    // bounds and transforms have to be set after this returns.
    Selection Of(const std::vector<std::string>& list)
    {
        Selection selection(&doc);
        for (const std::string& name : list)
            selection.AddObject(O(name), false);
        return selection;
    }
    // Goes through the selection by index and finds each object's name by address, so the result
    // keeps the selection's order and shows an object twice if it is listed twice. An object
    // without a map entry is skipped silently.
    std::vector<std::string> List(const Selection& selection)
    {
        std::vector<std::string> result;
        for (int i = 0; i < selection.GetCount(); ++i)
            for (const auto& [name, object] : names)
                if (object == selection.GetAt(i))
                    result.push_back(name);
        return result;
    }

    VisitTestDocument doc;
    Spread* first = nullptr;
    Spread* second = nullptr;
    Layer* hidden = nullptr;
    GroupObject* g = nullptr;
    ThreeDObject* t = nullptr;
    // Holds plain pointers for lookup and frees nothing. It iterates alphabetically, which is why
    // List takes its order from the selection and not from here.
    std::map<std::string, DrawObject*> names;
};

TEST_F(SelectionTest, SelectUpdatesAsTheViewAndToolsAsk)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> before;
        std::string object;
        // Passed to Select in this order, after the object.
        bool replace, toggle, sort;
        // The value Select must return: true when the list differs afterwards, false when the
        // request leaves it as it was.
        bool changed;
        std::vector<std::string> after;
    };
    // A group and its members exclude each other, and the newcomer wins: with a and g listed,
    // adding m1 gives a, m1; with m1, a, m2 listed, adding g gives a, g. A lone shape inside a 3-D
    // object is first exchanged for that object, so s plus a gives t, a. Toggling s then finds
    // only t in the list and adds s, giving t, s.
    const Case cases[] = {
        {"replace into empty", {}, "a", true, false, false, true, {"a"}},
        {"replace the sole object again", {"a"}, "a", true, false, false, false, {"a"}},
        {"replace several by one of them", {"a", "b"}, "b", true, false, false, true, {"b"}},
        {"add", {"a"}, "b", false, false, false, true, {"a", "b"}},
        {"add a selected object", {"a", "b"}, "a", false, false, false, false, {"a", "b"}},
        {"toggle a selected object off", {"a", "b"}, "a", false, true, false, true, {"b"}},
        {"toggle an unselected object on", {"a"}, "b", false, true, false, true, {"a", "b"}},
        {"add without sorting keeps the order", {"c"}, "a", false, false, false, true, {"c", "a"}},
        {"add with sorting orders by spread", {"c"}, "a", false, false, true, true, {"a", "c"}},
        {"sort puts the pasteboard first", {"c", "a"}, "p", false, false, true, true, {"p", "a", "c"}},
        {"a member replaces its group", {"a", "g"}, "m1", false, false, false, true, {"a", "m1"}},
        {"a group replaces its members", {"m1", "a", "m2"}, "g", false, false, false, true, {"a", "g"}},
        {"a group replaces its last member selected alone", {"m2"}, "g", false, false, false, true, {"g"}},
        {"a group stays with an unrelated object", {"a"}, "g", false, false, false, true, {"a", "g"}},
        {"replace mode keeps no member rule to apply", {"g"}, "m1", true, false, false, true, {"m1"}},
        {"adding to the shape in 3-D selects the 3-D object", {"s"}, "a", false, false, false, true, {"t", "a"}},
        {"adding the 3-D object itself leaves it alone", {"s"}, "t", false, false, false, true, {"t"}},
        {"toggling the shape in 3-D keeps the 3-D object", {"s"}, "s", false, true, false, true, {"t", "s"}},
    };
    for (const Case& k : cases) {
        Selection selection = Of(k.before);
        // The return value and the list are checked separately, since a right list with a wrong
        // return value would still mislead a caller that acts only on change.
        EXPECT_EQ(selection.Select(O(k.object), k.replace, k.toggle, k.sort), k.changed) << k.what;
        EXPECT_EQ(List(selection), k.after) << k.what;
    }
}

TEST_F(SelectionTest, MembershipAnswersFollowEveryChangeOfTheList)
{
    // Each change from a + b + c, with the list it leaves; IsSelected must
    // then answer for every object exactly as the list holds it.
    struct Case
    {
        const char* what;
        // A plain function pointer holds only lambdas without captures, so the fixture is handed
        // in as an argument.
        void (*change)(Selection&, SelectionTest&);
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"forced repeat then one removal keeps one",
         [](Selection& s, SelectionTest& f) {
             // Forcing the repeat makes the list a, b, c, b. One removal takes out the first b and
             // leaves a, c, b, so b must still count as selected.
             s.AddObject(f.O("b"), true);
             s.RemoveObject(f.O("b"));
         },
         {"a", "c", "b"}},
        {"forced repeat then two removals keeps none",
         [](Selection& s, SelectionTest& f) {
             // The collecting variant takes a forced repeat too. Both entries of b have to go
             // before the membership answer may turn false.
             s.AddCollectedObject(f.O("b"), true);
             s.RemoveObject(f.O("b"));
             s.RemoveObject(f.O("b"));
         },
         {"a", "c"}},
        {"refused repeat", [](Selection& s, SelectionTest& f) { EXPECT_EQ(s.AddObject(f.O("a")), -1); }, {"a", "b", "c"}},
        {"add at front",
         [](Selection& s, SelectionTest& f) {
             // Each call puts its object ahead of the previous one, so p and then h give h, p, a,
             // b, c. The last call changes nothing, because c is already listed and repeats are
             // not forced.
             s.AddObjectAtFront(f.O("p"));
             s.AddCollectedObjectAtFront(f.O("h"));
             s.AddObjectAtFront(f.O("c"));
         },
         {"h", "p", "a", "b", "c"}},
        {"remove the objects of another selection",
         [](Selection& s, SelectionTest& f) { s.RemoveObjects(f.Of({"a", "c", "p"})); },
         {"b"}},
        {"remove everything on a layer", [](Selection& s, SelectionTest& f) {
             // The layer of a also holds b, so both leave and only c, on the other spread,
             // remains.
             s.RemoveObjectsOnLayer(static_cast<Layer*>(f.O("a")->GetLayer()));
         }, {"c"}},
        {"clear then gather again",
         [](Selection& s, SelectionTest& f) {
             // Membership must be forgotten on clearing, or a, b and c would still answer as
             // selected beside the new p.
             s.Clear();
             s.AddObject(f.O("p"));
         },
         {"p"}},
        {"collection emptied", [](Selection& s, SelectionTest&) { s.ClearCollected(); }, {}},
        {"assigned from another", [](Selection& s, SelectionTest& f) { s = f.Of({"m1", "p"}); }, {"m1", "p"}},
        {"validated, the hidden object dropped",
         [](Selection& s, SelectionTest& f) {
             // Adding does not look at visibility, so h does get into the list; it is Validate
             // that takes it out again.
             s.AddObject(f.O("h"));
             s.Validate();
         },
         {"a", "b", "c"}},
        {"sorted and containers moved", [](Selection& s, SelectionTest& f) {
             // Sorting by spread moves p from the end to the front, as the pasteboard comes first.
             // The two calls after it must leave p, a, b, c as it is, since no container is
             // listed.
             s.AddObject(f.O("p"));
             s.SortBySpread();
             s.SortIntoPageOrder();
             s.MoveContainersLast();
         }, {"p", "a", "b", "c"}},
        {"a group replaces its member", [](Selection& s, SelectionTest& f) {
             // AddObject applies no group rule, so m2 stands in the list until Select brings in g
             // and drops it.
             s.AddObject(f.O("m2"));
             s.Select(f.O("g"), false, false, false);
         }, {"a", "b", "c", "g"}},
        {"a member replaces its group", [](Selection& s, SelectionTest& f) {
             s.AddObject(f.O("g"));
             s.Select(f.O("m2"), false, false, false);
         }, {"a", "b", "c", "m2"}},
    };
    for (const Case& k : cases) {
        Selection selection = Of({"a", "b", "c"});
        k.change(selection, *this);
        EXPECT_EQ(List(selection), k.after) << k.what;
        // Goes over every named object, not just the expected ones, so that a stale yes for an
        // object that has left is caught as well as a missing yes.
        for (const auto& [name, object] : names) {
            const bool listed = std::find(k.after.begin(), k.after.end(), name) != k.after.end();
            EXPECT_EQ(selection.IsSelected(object), listed) << k.what << ": " << name;
            // IndexOf is compared with the same expectation, so the two ways of asking cannot
            // drift apart.
            EXPECT_EQ(selection.IndexOf(object) >= 0, listed) << k.what << ": " << name;
        }
        // A copy answers the same.
        const Selection copy(selection);
        for (const auto& [name, object] : names)
            EXPECT_EQ(copy.IsSelected(object), selection.IsSelected(object)) << k.what << ": " << name;
    }
}

TEST_F(SelectionTest, MembershipChangesForgetTheSelectionsOwnState)
{
    // This rectangle is not the real bounds of b, a, c, which are 0, 0, 3000, 1500. Getting it
    // back therefore proves that the cached value was used.
    const CRect kept(1, 2, 3, 4);
    const V2DLtGeneral pending(1, 0, 0, 1, 70, 80);
    struct Case
    {
        const char* what;
        void (*change)(Selection&, SelectionTest&);
        // True when the change must drop the centre, the cached bounds and the pending transform
        // together.
        bool reset;
    };
    // What counts is the call, not whether the list changed: AddObject resets even when it refuses
    // a repeat or null, while removing an absent object or selecting a listed one keeps the state.
    // Reordering keeps it too, because the members stay the same.
    const Case cases[] = {
        {"add a new object", [](Selection& s, SelectionTest& f) { s.AddObject(f.O("p")); }, true},
        {"refused add of a selected object", [](Selection& s, SelectionTest& f) { s.AddObject(f.O("a")); }, true},
        {"refused add of null", [](Selection& s, SelectionTest&) { s.AddObject(nullptr); }, true},
        {"add at front", [](Selection& s, SelectionTest& f) { s.AddObjectAtFront(f.O("p")); }, true},
        {"remove", [](Selection& s, SelectionTest& f) { s.RemoveObject(f.O("a")); }, true},
        {"remove an absent object", [](Selection& s, SelectionTest& f) { s.RemoveObject(f.O("p")); }, false},
        {"remove on the layer", [](Selection& s, SelectionTest& f) { s.RemoveObjectsOnLayer(static_cast<Layer*>(f.O("a")->GetLayer())); }, true},
        {"remove on another layer", [](Selection& s, SelectionTest& f) { s.RemoveObjectsOnLayer(f.hidden); }, false},
        {"clear", [](Selection& s, SelectionTest&) { s.Clear(); }, true},
        {"select a new object", [](Selection& s, SelectionTest& f) { s.Select(f.O("p"), false, false, false); }, true},
        {"select a selected object", [](Selection& s, SelectionTest& f) { s.Select(f.O("a"), false, false, false); }, false},
        {"sort by spread", [](Selection& s, SelectionTest&) { s.SortBySpread(); }, false},
        {"sort into page order", [](Selection& s, SelectionTest&) { s.SortIntoPageOrder(); }, false},
        {"move containers last", [](Selection& s, SelectionTest&) { s.MoveContainersLast(); }, false},
        {"queries", [](Selection& s, SelectionTest&) { (void)s.CanGroup(); (void)s.GetBounds(); }, false},
    };
    for (const Case& k : cases) {
        Selection selection = Of({"b", "a", "c"});
        // Set only after the list is complete, because building it would have cleared them.
        selection.SetRotationCentre(CPoint(5, 6));
        selection.SetCachedBounds(kept);
        selection.SetPendingTransform(pending);
        // With b, a, c as the start, clearing leaves nothing and removal on the layer of a leaves
        // only c, so those two rows stop at the count check below.
        k.change(selection, *this);
        if (selection.GetCount() < 2)
            continue; // a single object's state is its own
        EXPECT_EQ(selection.HasRotationCentre(), !k.reset) << k.what;
        EXPECT_EQ(selection.HasCachedBounds(), !k.reset) << k.what;
        EXPECT_EQ(selection.GetPendingTransform().IsIdentity(), k.reset) << k.what;
        // Asked only when the state survives; after a reset the bounds would be worked out from
        // the shapes and differ from the cached rectangle.
        if (!k.reset)
            EXPECT_EQ(selection.GetBounds(), kept) << k.what;
    }

    // Selecting the sole object again keeps that object's own centre.
    Selection single = Of({"a"});
    // With one object selected the centre is stored on the object itself, which is why the checks
    // below ask a and not the selection.
    single.SetRotationCentre(CPoint(10, 20));
    EXPECT_FALSE(single.Select(O("a"), true, false, true));
    EXPECT_TRUE(O("a")->HasRotationCentre());
    // Adding to it forgets the centre of the object that was alone.
    single.AddObject(O("b"));
    EXPECT_FALSE(O("a")->HasRotationCentre());
}

TEST_F(SelectionTest, CopiesAndCollectionsKeepEveryObjectsOwnCentre)
{
    // Each way of gathering objects that is not a user's change, with the
    // objects whose own centre must survive it.
    struct Case
    {
        const char* what;
        // Gets the prepared selection of a and b; rows that gather from the document build their
        // own and ignore it.
        void (*gather)(SelectionTest&, Selection& ab);
    };
    const Case cases[] = {
        {"copy construction", [](SelectionTest&, Selection& ab) { Selection copy(ab); }},
        {"assignment", [](SelectionTest& f, Selection& ab) {
             Selection copy(&f.doc);
             copy = ab;
         }},
        {"hit collection of two stacked objects", [](SelectionTest& f, Selection&) {
             Selection hits(&f.doc);
             // The point lies in a, which spans 0 to 1000, and in the shape named over, which
             // spans 400 to 900 by 500 to 900. That gives two hits, so the collection passes
             // through the step from one object to two, where a user's addition would clear the
             // first one's centre.
             HitTestPointVisitor visitor(&hits, 500, 600, false, 0, false, false, nullptr);
             visitor.VisitSpread(f.first);
             // A failed ASSERT leaves only this lambda, so the centre checks in the loop still run
             // for the row.
             ASSERT_EQ(hits.GetCount(), 2);
         }},
        {"object collection", [](SelectionTest& f, Selection&) {
             InfoVisitor visitor(&f.doc, false, false);
             visitor.VisitSpread(f.first);
             ASSERT_GE(visitor.Objects.GetCount(), 2);
         }},
        {"validation of a single object", [](SelectionTest& f, Selection&) {
             Selection one(&f.doc, f.O("a"));
             // The centre is set again once the selection exists, so the row tests Validate alone
             // and not the constructor.
             f.O("a")->SetRotationCentre(CPoint(7, 8));
             one.Validate();
             ASSERT_EQ(one.GetCount(), 1);
         }},
        {"validation of two objects", [](SelectionTest&, Selection& ab) {
             ab.Validate();
             ASSERT_EQ(ab.GetCount(), 2);
         }},
    };
    // b overlaps a at (500, 600) for the hit collection.
    Add(static_cast<Tree*>(O("a")->GetLayer()), "over", VCRect(400, 500, 900, 900));
    for (const Case& k : cases) {
        // The selection must be built before the centres are set: adding b to a lone a would wipe
        // the centre of a. Setting them anew for each row also keeps one row's loss from failing
        // the next.
        Selection ab = Of({"a", "b"});
        for (const char* name : {"a", "b", "over"})
            O(name)->SetRotationCentre(CPoint(7, 8));
        k.gather(*this, ab);
        for (const char* name : {"a", "b", "over"})
            EXPECT_TRUE(O(name)->HasRotationCentre()) << k.what << ": " << name;
    }

    // Validation that drops an object forgets the selection's own state.
    Selection three = Of({"a", "b", "h"});
    // With three objects listed this centre belongs to the selection. Validate then drops the
    // hidden h, and that change of membership has to clear it although two objects remain.
    three.SetRotationCentre(CPoint(5, 6));
    three.SetCachedBounds(CRect(1, 1, 2, 2));
    three.Validate();
    ASSERT_EQ(three.GetCount(), 2);
    EXPECT_FALSE(three.HasRotationCentre());
    EXPECT_FALSE(three.HasCachedBounds());
    // A validation that keeps every object keeps it.
    three.SetRotationCentre(CPoint(5, 6));
    three.Validate();
    EXPECT_TRUE(three.HasRotationCentre());
}

TEST_F(SelectionTest, BoundsOfNoneOneAndSeveral)
{
    // An empty list gives a zero rectangle and not an error.
    EXPECT_EQ(Of({}).GetBounds(), CRect(0, 0, 0, 0));
    EXPECT_EQ(Of({"b"}).GetBounds(), CRect(2000, 500, 3000, 1500));
    // Only the run of objects on the spread of the first in list order.
    EXPECT_EQ(Of({"b", "a", "c"}).GetBounds(), CRect(0, 0, 3000, 1500));
    // Here c comes first, and a is on another spread, so the run ends after one object and the
    // bounds are those of c alone.
    EXPECT_EQ(Of({"c", "a", "b"}).GetBounds(), CRect(-500, -500, 500, 500));
    // Several objects are computed once until membership changes.
    Selection several = Of({"a", "b"});
    several.SetCachedBounds(CRect(7, 7, 9, 9));
    EXPECT_EQ(several.GetBounds(), CRect(7, 7, 9, 9));
    several.AddObject(O("m1"));
    // Adding m1 discards the planted rectangle. The union of a, b and m1 then runs from 0, 0 to
    // 3000 across, from b, and 4100 down, from m1.
    EXPECT_EQ(several.GetBounds(), CRect(0, 0, 3000, 4100));
    // One object never uses the cache.
    Selection one = Of({"a"});
    one.SetCachedBounds(CRect(7, 7, 9, 9));
    // With one object the call to set the cache is ignored, so the object's own box is always what
    // comes back.
    EXPECT_FALSE(one.HasCachedBounds());
    EXPECT_EQ(one.GetBounds(), CRect(0, 0, 1000, 1000));
    // The centre of several is that of the bounds until one is set.
    EXPECT_EQ(several.GetRotationCentre(), CPoint(1500, 2050));
    EXPECT_FALSE(several.HasRotationCentre());
}

TEST_F(SelectionTest, RotationCentreAnchors)
{
    // Run for one object and for two because the centre is kept in different places: on the object
    // itself, or in the selection.
    for (const std::vector<std::string>& list : {std::vector<std::string>{"b"}, std::vector<std::string>{"a", "b"}}) {
        Selection selection = Of(list);
        const CRect box = selection.GetBounds();
        // The answer while no centre has been set; setting this value further down brings the
        // selection back to it.
        EXPECT_EQ(selection.GetRotationCentreAnchor(), 10) << list.size();
        selection.SetRotationCentreAnchor(8);
        EXPECT_EQ(selection.GetRotationCentreAnchor(), 8) << list.size();
        EXPECT_EQ(selection.GetRotationCentre(), box.CenterPoint()) << list.size();
        selection.SetRotationCentreAnchor(7);
        EXPECT_EQ(selection.GetRotationCentre(), CPoint(box.right, box.bottom)) << list.size();
        EXPECT_EQ(selection.GetRotationCentreAnchor(), 7) << list.size();
        // A point near the corner that matches no anchor, for b alone 2003, 501. It is reported as
        // 9, and setting 9 afterwards leaves the point where it is.
        selection.SetRotationCentre(CPoint(box.left + 3, box.top + 1));
        EXPECT_EQ(selection.GetRotationCentreAnchor(), 9) << list.size();
        EXPECT_FALSE(selection.IsRotationCentreAtAnchor()) << list.size();
        selection.SetRotationCentreAnchor(9);
        EXPECT_EQ(selection.GetRotationCentre(), CPoint(box.left + 3, box.top + 1)) << list.size();
        selection.SetRotationCentreAnchor(10);
        EXPECT_EQ(selection.GetRotationCentreAnchor(), 10) << list.size();
        // Numbers outside the known anchors give -1, -1 instead of failing, on both sides of the
        // range.
        EXPECT_EQ(selection.GetAnchorPoint(11), CPoint(-1, -1));
        EXPECT_EQ(selection.GetAnchorPoint(-1), CPoint(-1, -1));
    }
    // Midpoints are halves truncated toward zero.
    Selection odd = Of({"c", "a"});
    // Two objects are needed here, since a single one would ignore the cached rectangle. The
    // middle of -3 and 0 is -1.5, which must become -1 and not -2.
    odd.SetCachedBounds(CRect(-3, -3, 0, 0));
    EXPECT_EQ(odd.GetAnchorPoint(8), CPoint(-1, -1));
    EXPECT_EQ(odd.GetAnchorPoint(0), CPoint(-1, -3));
}

TEST_F(SelectionTest, ValidateKeepsWhatTheDocumentStillShowsInItsOrder)
{
    // Never appended to the document, so Validate cannot find it there and must drop it. No tree
    // owns it either, so the test deletes it at the end, after the selection has let go of it.
    auto* gone = new Box("gone", VCRect(0, 0, 5, 5));
    names["gone"] = gone;
    Selection selection = Of({"c", "p", "h", "b", "a"});
    selection.AddObject(gone);
    selection.Validate();
    // The list is rebuilt in the document's order, with the pasteboard last; sorting by spread
    // puts it first. The last object gathered, p, also becomes the last added.
    EXPECT_EQ(List(selection), (std::vector<std::string>{"a", "b", "c", "p"}));
    EXPECT_EQ(selection.GetLastAdded(), O("p"));

    // 3-D contents stay only when the shape inside was selected alone.
    Selection inner = Of({"s"});
    inner.Validate();
    EXPECT_EQ(List(inner), (std::vector<std::string>{"s"}));
    Selection mixed = Of({"s", "a"});
    mixed.Validate();
    EXPECT_EQ(List(mixed), (std::vector<std::string>{"a"}));

    // A layer made invisible drops its objects.
    Selection onLayer = Of({"a", "c"});
    // This hides the layer in the shared document for the rest of the test, so it has to come
    // after the checks that need a to be visible.
    static_cast<Layer*>(O("a")->GetLayer())->GetInfo()->SetVisible(false);
    onLayer.Validate();
    EXPECT_EQ(List(onLayer), (std::vector<std::string>{"c"}));
    delete gone;
}

TEST_F(SelectionTest, ValidateForViewWalksTheCurrentSpreadAndThePasteboard)
{
    // A minimal view: ValidateForView needs the current spread from it, and the other answers are
    // neutral values that satisfy the interface.
    class View : public IDornelView
    {
    public:
        explicit View(Spread* spread) : m_pSpread(spread) {}
        CRect DocToView(const CRect& rect) const override { return rect; }
        Spread* GetCurrentSpread() const override { return m_pSpread; }
        Selection* GetSelection() const override { return nullptr; }
        TileEngine* GetTileEngine() const override { return nullptr; }
        Tool* GetCurrentTool() const override { return nullptr; }
        bool IsCurrentToolOfClass(const CRuntimeClass*) const override { return false; }
        bool SelectObject(DrawObject*, bool) override { return false; }
        CPoint ClientToPaper(const CPoint& client) const override { return client; }
        void HitTest(Selection&, const CPoint&) override {}
        Spread* m_pSpread;
    } view(second);
    Selection selection = Of({"a", "p", "c"});
    selection.ValidateForView(&view);
    // The current spread is walked first and then the pasteboard, hence c before p. The object a
    // is dropped although its layer is visible, because it lies on the other spread.
    EXPECT_EQ(List(selection), (std::vector<std::string>{"c", "p"}));

    std::vector<std::pair<std::string, int>> reports;
    // The reporter refers to the local reports vector, so the old one is put back as soon as the
    // call is over and before the checks.
    const VCAssertReporter old = VCSetAssertReporter(
        [&reports](const char* message, const char*, const char* file, int line) {
            reports.emplace_back(std::string(message) + "/" + file, line);
        });
    Selection untouched = Of({"a", "b"});
    untouched.ValidateForView(nullptr);
    VCSetAssertReporter(old);
    EXPECT_EQ(List(untouched), (std::vector<std::string>{"a", "b"}));
    // Exactly one report is expected, with message, file and position all compared; a change in
    // the position reported by that check has to be repeated here.
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, int>>{{"Verify failed/Selection", 418}}));
}

TEST_F(SelectionTest, EqualityIsOrderAndRangeSensitive)
{
    EXPECT_EQ(Of({"a", "b"}), Of({"a", "b"}));
    EXPECT_NE(Of({"a", "b"}), Of({"b", "a"}));
    Selection level = Of({"a", "b"});
    level.SetObjectLevel(true);
    EXPECT_NE(level, Of({"a", "b"}));

    // An empty table range counts as none; a range with cells must match.
    Selection emptyRange = Of({"a"});
    emptyRange.EnsureTableSelection();
    EXPECT_EQ(emptyRange, Of({"a"}));
    Selection cells = Of({"a"});
    cells.EnsureTableSelection();
    cells.GetTableSelection()->SetRange(Table::CRange(0, 0, 2, 3));
    // Compared from both sides, because either operand may be the one without a range.
    EXPECT_NE(cells, Of({"a"}));
    EXPECT_NE(Of({"a"}), cells);
    Selection copy(cells);
    EXPECT_EQ(copy, cells);
    // Moving the current cell in the copy must make the two unequal, which shows that the copy has
    // a range object of its own and does not share the source's.
    copy.GetTableSelection()->SetCurrent(CPoint(1, 2));
    EXPECT_NE(copy, cells);
    // Assigning a selection without a range empties the one there.
    copy = Of({"a"});
    // The range object stays in place and is only emptied, so the pointer can still be used after
    // the assignment.
    EXPECT_TRUE(copy.GetTableSelection()->IsEmpty());
}

TEST_F(SelectionTest, CopiesKeepTheSourcesState)
{
    Selection source = Of({"a", "b"});
    source.SetRotationCentre(CPoint(3, 4));
    source.SetCachedBounds(CRect(1, 1, 2, 2));
    source.SetPendingTransform(V2DLtGeneral(1, 0, 0, 1, 5, 5));
    Selection copy(source);
    EXPECT_TRUE(copy.HasRotationCentre());
    EXPECT_EQ(copy.GetRotationCentre(), CPoint(3, 4));
    // Differs from the real bounds of a and b, so it can only come from the cache carried over
    // with the copy.
    EXPECT_EQ(copy.GetBounds(), CRect(1, 1, 2, 2));
    EXPECT_EQ(copy.GetPendingTransform(), source.GetPendingTransform());
    EXPECT_EQ(copy.GetLastAdded(), O("b"));
}

TEST_F(SelectionTest, CanGroupRefusals)
{
    auto* form = new DrawObjectKinds::WebFormObject;
    O("a")->GetLayer()->AppendChild(form);
    // The control is added under the form and not directly on the layer, so its parent differs
    // from that of a.
    Add(form, "control", VCRect(0, 0, 10, 10));
    struct Case
    {
        const char* what;
        std::vector<std::string> objects;
        bool canGroup;
    };
    // Taking all members of a group is refused while taking only some is allowed, so m1 passes and
    // m1 with m2 does not. The form control is tried before and after a, as the refusal must not
    // depend on which comes first.
    const Case cases[] = {
        {"nothing selected", {}, false},
        {"two plain objects", {"a", "b"}, true},
        {"objects on two spreads", {"a", "c"}, false},
        {"every member of one group", {"m1", "m2"}, false},
        {"some members of one group", {"m1"}, true},
        {"a member and an outside object", {"m1", "a"}, false},
        {"the shape inside a 3-D object", {"s"}, false},
        {"a form control with an outside object", {"control", "a"}, false},
        {"an outside object, then a form control", {"a", "control"}, false},
    };
    for (const Case& k : cases) {
        Selection selection = Of(k.objects);
        EXPECT_EQ(selection.CanGroup(), k.canGroup) << k.what;
    }
}

TEST_F(SelectionTest, SpreadWalksAndOrder)
{
    Selection selection = Of({"c", "a", "p", "b"});
    // This query also sorts the list: it was built as c, a, p, b, and the next check finds p, a,
    // b, c with no other change between. Objects on one spread keep their relative order.
    EXPECT_EQ(selection.GetFirstSpread(), doc.GetSpecialSpread(0));
    EXPECT_EQ(List(selection), (std::vector<std::string>{"p", "a", "b", "c"}));
    EXPECT_EQ(selection.CountSpreads(), 3);
    EXPECT_TRUE(selection.SpansSpreads());
    EXPECT_FALSE(selection.AllOnDifferentSpreads());
    EXPECT_EQ(selection.CountObjectsOnSpread(first), 2);
    std::vector<DrawObject*> run;
    // The walk ends with null after the last object on the spread, so it collects a and b and does
    // not run on into c.
    for (DrawObject* object = selection.GetFirstObjectOnSpread(first); object;
         object = selection.GetNextObjectOnSpread(object))
        run.push_back(object);
    EXPECT_EQ(run, (std::vector<DrawObject*>{O("a"), O("b")}));
    EXPECT_EQ(selection.GetLastObjectOnSpread(first), O("b"));
    EXPECT_EQ(selection.GetNextSpread(first), second);
    // Null marks the end. The pasteboard is not offered again, because it stands first in the
    // order.
    EXPECT_EQ(selection.GetNextSpread(second), nullptr);
    EXPECT_TRUE(Of({"a", "c", "p"}).AllOnDifferentSpreads());
    // A single object has no other to differ from, so the answer is false although nothing shares
    // its spread.
    EXPECT_FALSE(Of({"a"}).AllOnDifferentSpreads());

    Selection empty(&doc);
    // Unlike the queries with a neutral answer for an empty list, these two have nothing to return
    // and throw.
    EXPECT_THROW(empty.GetFirstPageIndex(), CInvalidArgException);
    EXPECT_THROW(empty.GetLayerColour(), CInvalidArgException);
}

TEST_F(SelectionTest, EmptySelectionAnswers)
{
    Selection empty(&doc);
    // This one needs at least one object to be true, while the questions below hold for an empty
    // list because no object contradicts them.
    EXPECT_FALSE(empty.AllHtmlText());
    EXPECT_TRUE(empty.AllCanHaveLine());
    EXPECT_TRUE(empty.CanHaveFill());
    EXPECT_TRUE(empty.CanTransformAll());
    EXPECT_TRUE(empty.ShareParent());
    // Clear reports whether it removed something, so an empty list gives false.
    EXPECT_FALSE(empty.Clear());
    EXPECT_FALSE(empty.ContainsAnyOf(&empty));
    EXPECT_TRUE(empty.GetPendingTransform().IsIdentity());
    EXPECT_FALSE(Of({"s"}).CanTransformAll());
    EXPECT_TRUE(Of({"s"}).IsInsideThreeD());
    EXPECT_TRUE(Of({"p"}).IsSingleOnSpecialSpread());
    EXPECT_TRUE(Of({"m1", "m2"}).SelectsAllSiblings());
    EXPECT_FALSE(Of({"m1"}).SelectsAllSiblings());
    EXPECT_TRUE(Of({"g"}).IsObjectLevel());
    EXPECT_FALSE(Of({"a"}).IsObjectLevel());
}

} // namespace

// The selection's base is made by its run-time class and holds nothing of
// its own; every selection is one.
TEST(BaseSelectionTest, IsMadeByItsRunTimeClassAndIsTheSelectionsBase)
{
    // CreateObject hands over a new object, which the unique_ptr frees through the CObject base.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(BaseSelection)->CreateObject());
    ASSERT_NE(made, nullptr);
    // Demands exactly this class, whereas IsKindOf below also accepts derived ones; that is how a
    // Selection passes as its base.
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(BaseSelection));
    Selection selection;
    EXPECT_TRUE(selection.IsKindOf(RUNTIME_CLASS(BaseSelection)));
    std::unique_ptr<CObject> selectionMade(RUNTIME_CLASS(Selection)->CreateObject());
    EXPECT_TRUE(selectionMade->IsKindOf(RUNTIME_CLASS(BaseSelection)));
}
