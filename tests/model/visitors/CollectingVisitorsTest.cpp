/*
 * Builds small documents and checks which objects the collecting visitors gather and in what
 * order. The fixture's tree has a group, a 3-D object and a non-printing layer, so the lists show
 * where a walk goes down, where it stops and what it passes over. Objects are mostly compared by
 * name; the Names helpers turn a selection or an array into strings. The later tests build their
 * own documents for page positions and anchor names.
 */
#include "VisitTestDocument.h"

#include "model/Page.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "model/visitors/FindObject.h"
#include "model/visitors/InfoVisitor.h"
#include "model/visitors/InfoVisitor3D.h"
#include "model/visitors/ObjectAnchorVisitor.h"
#include "model/visitors/OnPageVisitor.h"
#include "model/visitors/SelectAllLayersVisitor.h"
#include "model/visitors/SelectAllVisitor.h"
#include "model/visitors/SubSelectAllVisitor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::string> Names(const Selection& selection)
{
    std::vector<std::string> names;
    for (int i = 0; i < selection.GetCount(); ++i)
        names.push_back(NameOf(selection.GetAt(i)));
    return names;
}

std::vector<std::string> Names(const DrawObjectArray& objects)
{
    std::vector<std::string> names;
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
        names.push_back(NameOf(objects.GetAt(i)));
    return names;
}

// One master with "m"; one page spread with a group (g1, g2), a 3-D object
// holding "inner", and a non-printing layer with "hidden"; "loose" on the
// pasteboard.
class CollectingVisitorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Doc.AddMasterSpread()->AddObject(new NamedObject("m"), true);
        m_pPage = m_Doc.AddPageSpread();
        m_pGroup = new TestGroup("group");
        m_pGroup->AppendChild(new NamedObject("g1"));
        m_pGroup->AppendChild(new NamedObject("g2"));
        m_pPage->AddObject(m_pGroup, true);
        auto* box = new TestThreeD("box");
        box->AppendChild(new NamedObject("inner"));
        m_pPage->AddObject(box, true);
        m_pHidden = new Layer(0);
        // Walks that skip non-printing layers miss "hidden"; a visitor reaches it through a
        // setting or by its own rule.
        m_pHidden->GetInfo()->SetPrintable(false);
        m_pPage->AppendChild(m_pHidden);
        m_pHidden->AddObject(new NamedObject("hidden"), true);
        m_Doc.GetSpecialSpread(0)->AddObject(new NamedObject("loose"), true);
    }

    VisitTestDocument m_Doc;
    Spread* m_pPage = nullptr;
    DrawObject* m_pGroup = nullptr;
    Layer* m_pHidden = nullptr;
};

TEST_F(CollectingVisitorsTest, ObjectListFollowsTheWalk)
{
    DrawObjectListVisitor all;
    all.VisitDocument(&m_Doc);
    // A parent comes before its children. "inner" is absent because this walk does not go into the
    // 3-D object, and "hidden" because its layer does not print.
    EXPECT_EQ(Names(all.Objects), (std::vector<std::string>{"m", "group", "g1", "g2", "box", "loose"}));

    DrawObjectListVisitor layers(RUNTIME_CLASS(Layer));
    layers.VisitDocument(&m_Doc);
    // Asking for layers gives an empty list although the page spread has two.
    EXPECT_EQ(layers.Objects.GetSize(), 0);

    // A second run appends.
    DrawObjectListVisitor twice;
    twice.VisitSpread(m_pPage);
    twice.VisitSpread(m_pPage);
    // The page gives group, g1, g2 and box, so two walks make 2 x 4 = 8.
    EXPECT_EQ(twice.Objects.GetSize(), 8);
}

TEST_F(CollectingVisitorsTest, InfoVisitorCountsWhatItPasses)
{
    InfoVisitor info(&m_Doc, false, false);
    EXPECT_EQ(info.VisitDocument(&m_Doc), 0);
    EXPECT_EQ(Names(info.Objects), (std::vector<std::string>{"m", "group", "g1", "g2", "box", "loose"}));
    EXPECT_EQ(info.ObjectCount, 6);
    EXPECT_EQ(info.PasteboardCount, 1);
    // Two ordinary spreads, the pasteboard, specials 2, 1 and the logo spread.
    EXPECT_EQ(info.SpreadCount, 6);

    // The 3-D variant differs in going into the box, which adds "inner" after it; the non-printing
    // layer is still skipped.
    InfoVisitor3D inside(&m_Doc);
    inside.VisitSpread(m_pPage);
    EXPECT_EQ(Names(inside.Objects), (std::vector<std::string>{"group", "g1", "g2", "box", "inner"}));
}

TEST_F(CollectingVisitorsTest, LayersSubtreesAndSearches)
{
    SelectAllLayersVisitor layers(&m_Doc);
    layers.VisitSpread(m_pPage);
    // Here the non-printing layer counts. It was appended to the spread after the ordinary one,
    // hence index 1.
    ASSERT_EQ(layers.Objects.GetCount(), 2);
    EXPECT_EQ(layers.Objects.GetAt(1), m_pHidden);

    SubSelectAllVisitor sub(&m_Doc);
    m_pGroup->AppendChild(new TestGroup("nested"));
    // The last sibling of g1 is the group just appended, so "deep" lands inside "nested".
    m_pGroup->GetFirstChild()->GetLastSibling()->AppendChild(new NamedObject("deep"));
    sub.VisitDrawObject(m_pGroup);
    EXPECT_EQ(Names(sub.Objects), (std::vector<std::string>{"group", "g1", "g2", "nested", "deep"}));

    struct Case
    {
        const char* name;
        bool found;
    };
    for (const Case& c :
         std::vector<Case>{{"g2", true}, {"inner", false}, {"hidden", false}, {"box", true}}) {
        DrawObjectListVisitor every;
        every.SetSkipNonPrintingLayers(false);
        InfoVisitor3D reach(&m_Doc);
        // This visitor only fetches the pointers to look for. It has to see more than FindObject
        // does, so it enters 3-D objects and non-printing layers; otherwise "inner" and "hidden"
        // would not become targets.
        reach.SetSkipNonPrintingLayers(false);
        reach.VisitSpread(m_pPage);
        DrawObject* target = nullptr;
        for (int i = 0; i < reach.Objects.GetCount(); ++i)
            if (NameOf(reach.Objects.GetAt(i)) == c.name)
                target = reach.Objects.GetAt(i);
        ASSERT_NE(target, nullptr) << c.name;
        FindObject find(target);
        find.VisitSpread(m_pPage);
        // FindObject keeps its default walk, so the objects in the box and on the non-printing
        // layer are not found even when asked for by pointer.
        EXPECT_EQ(find.Found, c.found) << c.name;
    }
}

TEST_F(CollectingVisitorsTest, SelectAllTakesLayerLevelObjectsOfEditableLayers)
{
    struct Case
    {
        const char* what;
        bool hiddenLocked;
        bool hiddenVisible;
        bool lockedOnly;
        int mode;
        std::vector<std::string> names;
    };
    // g1, g2 and "inner" are absent from every row: objects are taken at layer level and their
    // children left alone. A locked or invisible layer drops out, but with lockedOnly set
    // visibility no longer matters, so the fourth row gets "hidden" back.
    const std::vector<Case> cases{
        {"every layer", false, true, false, 0, {"group", "box", "hidden"}},
        {"locked layer", true, true, false, 0, {"group", "box"}},
        {"invisible layer", false, false, false, 0, {"group", "box"}},
        {"invisible, locked-only test", false, false, true, 0, {"group", "box", "hidden"}},
        {"mode 2 skips non-printing layers", false, true, false, 2, {"group", "box"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one layer, so both flags are set each time and nothing carries over from
        // the row before.
        m_pHidden->GetInfo()->SetLocked(c.hiddenLocked);
        m_pHidden->GetInfo()->SetVisible(c.hiddenVisible);
        m_Doc.m_nMode = c.mode;
        SelectAllVisitor visitor(&m_Doc, false, c.lockedOnly);
        visitor.VisitSpread(m_pPage);
        EXPECT_EQ(Names(visitor.Objects), c.names);
    }
    // The last row leaves mode 2 in the document, so it is put back before the next visitor.
    m_Doc.m_nMode = 0;
    SelectAllVisitor pasteboardOnly(&m_Doc, true, false);
    pasteboardOnly.SetAnySpread(false);
    pasteboardOnly.VisitDocument(&m_Doc);
    EXPECT_EQ(Names(pasteboardOnly.Objects), (std::vector<std::string>{"loose"}));
}

class PlacedObject : public NamedObject
{
public:
    PlacedObject(std::string name, CRect box) : NamedObject(std::move(name)), m_Box(box) {}
    // A fixed box in place of real geometry; the flag makes no difference.
    VCRect GetBBox(bool) override { return m_Box; }
    CRect m_Box;
};

// Two pages side by side, 100,000 units wide, with a gap of 20,000.
TEST(OnPageVisitorTest, CollectsLayerLevelObjectsOfOnePage)
{
    VisitTestDocument doc;
    Spread* spread = doc.AddPageSpread();
    spread->InsertPage(new Page(0, 0, 100000, 100000), nullptr, -1);
    spread->InsertPage(new Page(120000, 0, 220000, 100000), nullptr, -1);
    auto* hidden = new Layer(2);
    hidden->GetInfo()->SetPrintable(false);
    spread->AppendChild(hidden);
    Layer* first = spread->GetNextLayer();
    auto* left = new PlacedObject("left", CRect(10, 10, 50000, 50000));
    left->AppendChild(new PlacedObject("left child", CRect(10, 10, 20, 20)));
    first->AddObject(left, true);
    // The box spans 90000 to 200000: 10000 units on page 0 and 80000 on page 1, so it counts for
    // page 1 alone.
    first->AddObject(new PlacedObject("mostly right", CRect(90000, 0, 200000, 10)), true);
    auto* form = new KindObject<WebFormObject, &VisitorObject::VisitWebFormObject>("form");
    form->AppendChild(new PlacedObject("field", CRect(130000, 0, 140000, 10)));
    first->AddObject(form, true);
    hidden->AddObject(new PlacedObject("hidden right", CRect(150000, 0, 160000, 10)), true);
    // Between the pages, nearer the right one.
    first->AddObject(new PlacedObject("gap", CRect(112000, 0, 116000, 10)), true);

    struct Case
    {
        int page;
        Layer* layer;
        std::vector<std::string> names;
    };
    // The form lies on page 1 by its field; it is taken whole.
    const std::vector<Case> cases{{0, nullptr, {"left"}},
                                  {1, nullptr, {"mostly right", "form", "gap", "hidden right"}},
                                  {1, hidden, {"hidden right"}}};
    for (const Case& c : cases) {
        // With no layer given, the non-printing layer is walked as well, after the first one; so
        // "hidden right" comes last although it was added before "gap".
        OnPageVisitor visitor(spread, spread->GetPage(c.page), c.layer);
        visitor.VisitSpread(spread);
        EXPECT_EQ(Names(visitor.Objects), c.names) << c.page;
    }
    // A rectangle exactly between the pages answers page 0.
    EXPECT_EQ(spread->GetPageIndexAt(CRect(105000, 0, 115000, 10), false), 0);
}

} // namespace

// Every named object, blanks counting as no name; with a wanted name the
// walk ends at the first object of that name. FindOther looks after a
// listed object and passes over the one to ignore.
TEST(ObjectAnchorVisitorTest, ListsNamedObjectsOrStopsAtTheWantedOne)
{
    VisitTestDocument doc;
    Layer* layer = doc.AddPageSpread()->GetNextLayer();
    const auto named = [&](const char* label, const char16_t* anchor) {
        auto* object = new NamedObject(label);
        object->SetAnchorName(CString(anchor));
        layer->AddObject(object, true);
        return object;
    };
    DrawObject* top = named("top", u"top");
    named("blank", u"   ");
    named("none", u"");
    DrawObject* again = named("again", u"top");
    DrawObject* other = named("other", u"Top");

    ObjectAnchorVisitor all;
    all.VisitDocument(&doc);
    // Three of the five objects remain, the blank and the empty name falling away; an index past
    // the end gives null.
    ASSERT_EQ(all.GetCount(), 3);
    EXPECT_EQ(all.GetObject(0), top);
    EXPECT_EQ(all.GetObject(2), other);
    EXPECT_EQ(all.GetObject(3), nullptr);
    all.VisitDocument(&doc);
    EXPECT_EQ(all.GetCount(), 3) << "each walk of the document starts the list afresh";
    // After the name come the object to start behind and the one to ignore.
    EXPECT_EQ(all.FindOther(CString(u"top"), nullptr, top), again);
    EXPECT_EQ(all.FindOther(CString(u"top"), top, nullptr), again);
    // The search does not wrap round: behind "again" the earlier "top" is not found.
    EXPECT_EQ(all.FindOther(CString(u"top"), again, nullptr), nullptr);
    EXPECT_TRUE(all.HasOther(CString(u"top"), nullptr, again));
    // Starting behind the first "top" leaves "again" as the sole candidate, and that is the one
    // ignored.
    EXPECT_FALSE(all.HasOther(CString(u"top"), top, again));
    EXPECT_EQ(all.FindOther(CString(u"TOP"), nullptr, nullptr), nullptr) << "names are matched exactly";

    ObjectAnchorVisitor wanted(CString(u"top"));
    wanted.VisitDocument(&doc);
    ASSERT_EQ(wanted.GetCount(), 1);
    EXPECT_EQ(wanted.GetObject(0), top) << "the second object of that name is never reached";
}
