/*
 * Pins down how Visitor walks a document, a spread or a loose subtree, and what the answer of one
 * callback does to the rest of the walk. RecordingVisitor logs a name for what it meets and
 * replies with the number stored under that name, so a test scripts a walk through m_Answers and
 * then compares m_Seen. Inside a spread's tree, 0 goes on, 1 skips the children of a node and 2
 * stops, while at spread level any non-zero answer ends the document walk. VisitorWalkTest
 * supplies a document with named spreads, and the other tests work on loose nodes.
 */
#include "VisitTestDocument.h"

#include "model/Page.h"
#include "model/visitors/DrawObjectArray.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Records what it meets; answers from a table by name (0 when absent).
class RecordingVisitor : public Visitor
{
public:
    // Keys are drawable names, level and spread joined by a colon such as "page:P1", or "page
    // record".
    std::map<std::string, int> m_Answers;
    // A spread missing here is logged as "?", so tests that compare special spreads call
    // NameSpecials first.
    std::map<const Spread*, std::string> m_SpreadNames;
    // Grows across walks; a test that reuses a visitor clears it before comparing again.
    std::vector<std::string> m_Seen;

    int Answer(const std::string& name)
    {
        // Logged before the answer is looked up, so the name that stops a walk is the last entry.
        m_Seen.push_back(name);
        auto it = m_Answers.find(name);
        return it == m_Answers.end() ? 0 : it->second;
    }
    std::string SpreadName(const Spread* spread)
    {
        auto it = m_SpreadNames.find(spread);
        return it == m_SpreadNames.end() ? std::string("?") : it->second;
    }

    // The base default is not called. Kinds without an override of their own fall back to this
    // one, which is why objects of different kinds land in the same log.
    int VisitDrawObject(DrawObject* object) override { return Answer(NameOf(object)); }
    int VisitMasterSpread(Spread* spread) override
    {
        // A non-zero answer returns before the base class runs, so the contents stay unvisited.
        // With 0 the base default leads on to VisitSpread, and one master therefore logs two
        // entries, "master:M0" and then "spread:M0". The page, pasteboard and logo steps work the
        // same way.
        if (const int result = Answer("master:" + SpreadName(spread)))
            return result;
        return Visitor::VisitMasterSpread(spread);
    }
    int VisitDocumentSpread(Spread* spread) override
    {
        if (const int result = Answer("page:" + SpreadName(spread)))
            return result;
        return Visitor::VisitDocumentSpread(spread);
    }
    int VisitPasteboardSpread(Spread* spread) override
    {
        if (const int result = Answer("pasteboard:" + SpreadName(spread)))
            return result;
        return Visitor::VisitPasteboardSpread(spread);
    }
    int VisitLogoSpread(LogoSpread* spread) override
    {
        if (const int result = Answer("logo:" + SpreadName(spread)))
            return result;
        return Visitor::VisitLogoSpread(spread);
    }
    int VisitSpread(Spread* spread) override
    {
        // The common step for spreads of every level; the base call after it walks the layers and
        // then the page records.
        if (const int result = Answer("spread:" + SpreadName(spread)))
            return result;
        return Visitor::VisitSpread(spread);
    }
    // Pages share one name, so a single answer applies to whichever page comes first.
    int VisitPage(Page*) override { return Answer("page record"); }

    // The drawables met, without spread-level steps and page records.
    std::vector<std::string> Objects() const
    {
        // Spread-level entries are told apart by their colon, so a test drawable must not have one
        // in its name.
        std::vector<std::string> objects;
        for (const std::string& seen : m_Seen)
            if (seen.find(':') == std::string::npos && seen != "page record")
                objects.push_back(seen);
        return objects;
    }
};

// Two masters, three page spreads; the special spreads appear when asked.
class VisitorWalkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The special spreads are left unnamed here, because asking for them would create them and
        // FirstWalkMakesSpecialSpreadsZeroToThree needs a document without any.
        for (int i = 0; i < 2; ++i)
            m_Masters.push_back(m_Doc.AddMasterSpread());
        for (int i = 0; i < 3; ++i)
            m_PagesSpreads.push_back(m_Doc.AddPageSpread());
        for (int i = 0; i < 2; ++i)
            m_Visitor.m_SpreadNames[m_Masters[i]] = "M" + std::to_string(i);
        for (int i = 0; i < 3; ++i)
            m_Visitor.m_SpreadNames[m_PagesSpreads[i]] = "P" + std::to_string(i);
    }
    void NameSpecials()
    {
        // GetSpecialSpread makes a missing spread on request, so this call also creates kinds 0 to
        // 3 before any walk.
        for (int kind = 0; kind < 4; ++kind)
            m_Visitor.m_SpreadNames[m_Doc.GetSpecialSpread(kind)] = "S" + std::to_string(kind);
    }
    std::vector<std::string> SpreadLevel() const
    {
        std::vector<std::string> spreads;
        for (const std::string& seen : m_Visitor.m_Seen)
            if (seen.find(':') != std::string::npos)
                spreads.push_back(seen);
        return spreads;
    }

    VisitTestDocument m_Doc;
    // Both vectors point at spreads held in the arrays of m_Doc, in the order they were added.
    std::vector<Spread*> m_Masters;
    std::vector<Spread*> m_PagesSpreads;
    RecordingVisitor m_Visitor;
};

TEST_F(VisitorWalkTest, DocumentOrderIsMastersPagesThenSpecialSpreads)
{
    NameSpecials();
    EXPECT_EQ(m_Visitor.VisitDocument(&m_Doc), 0);
    // Special spreads come in the order 0, 2, 1, 3. Kinds 2 and 1 have no step of their own and
    // log just "spread:", while the pasteboard and logo log two entries like masters and pages.
    const std::vector<std::string> expected{"master:M0", "spread:M0", "master:M1",     "spread:M1",
                                            "page:P0",   "spread:P0", "page:P1",       "spread:P1",
                                            "page:P2",   "spread:P2", "pasteboard:S0", "spread:S0",
                                            "spread:S2", "spread:S1", "logo:S3",       "spread:S3"};
    EXPECT_EQ(SpreadLevel(), expected);
}

TEST_F(VisitorWalkTest, FirstWalkMakesSpecialSpreadsZeroToThree)
{
    // Nothing has asked for a special spread yet, so the four found afterwards were made by the
    // walk itself.
    EXPECT_EQ(m_Doc.m_Specials.GetSize(), 0);
    m_Visitor.VisitDocument(&m_Doc);
    ASSERT_EQ(m_Doc.m_Specials.GetSize(), 4);
    EXPECT_NE(dynamic_cast<PasteboardSpread*>(m_Doc.m_Specials.GetAt(0)), nullptr);
    EXPECT_NE(dynamic_cast<LogoSpread*>(m_Doc.m_Specials.GetAt(3)), nullptr);
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(m_Doc.m_Specials.GetAt(kind)->GetSpreadNumber(), -1);
}

TEST_F(VisitorWalkTest, ThemeGraphicStoreAnswersOneByDefault)
{
    // Without a store the same document gives 0, so the 1 below comes from the store alone. The
    // graphic in it must not be met.
    EXPECT_EQ(m_Visitor.VisitDocument(&m_Doc), 0);
    m_Doc.m_pStore = std::make_unique<ThemeGraphicMgr>(&m_Doc, -1);
    m_Doc.m_pStore->AddObject(new NamedObject("graphic"), true);
    m_Visitor.m_Seen.clear();
    EXPECT_EQ(m_Visitor.VisitDocument(&m_Doc), 1);
    EXPECT_EQ(std::count(m_Visitor.m_Seen.begin(), m_Visitor.m_Seen.end(), "graphic"), 0);
}

TEST_F(VisitorWalkTest, PlainSpreadAsLogoEndsTheWalkQuietly)
{
    // Has to be set before NameSpecials, since the document reads the flag only while it creates
    // spread 3.
    m_Doc.m_bPlainLogo = true;
    m_Doc.m_pStore = std::make_unique<ThemeGraphicMgr>(&m_Doc, -1);
    NameSpecials();
    // A store is present and would make the result 1, so 0 shows that the walk ended before
    // reaching it. The plain spread in the logo's place is not visited either: the last entry is
    // S1.
    EXPECT_EQ(m_Visitor.VisitDocument(&m_Doc), 0);
    const std::vector<std::string> spreads = SpreadLevel();
    EXPECT_EQ(spreads.back(), "spread:S1");
}

// A non-zero answer at spread level, 1 included, ends the document walk and
// is handed up as it stands.
TEST_F(VisitorWalkTest, NonZeroAtSpreadLevelEndsTheDocumentWalk)
{
    struct Case
    {
        std::string stopAt;
        int answer;
    };
    // With "page:P1" answering 1, for example, VisitDocument returns 1 and "spread:P1" is not
    // logged, because the page step returned before its base default.
    const std::vector<Case> cases{{"master:M0", 1},     {"spread:M1", 2}, {"page:P1", 1}, {"spread:P2", 7},
                                  {"pasteboard:S0", 1}, {"spread:S2", 2}, {"logo:S3", 1}};
    NameSpecials();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopAt);
        m_Visitor.m_Seen.clear();
        // Assigning the whole map drops the answer of the previous case.
        m_Visitor.m_Answers = {{c.stopAt, c.answer}};
        EXPECT_EQ(m_Visitor.VisitDocument(&m_Doc), c.answer);
        EXPECT_EQ(SpreadLevel().back(), c.stopAt);
    }
}

TEST_F(VisitorWalkTest, ResultsInsideTheTree)
{
    // P0: layer with [group(a, b), c], a second layer with [d].
    Spread* spread = m_PagesSpreads[0];
    // A new spread already has a layer, so just the second one has to be made.
    Layer* first = spread->GetNextLayer();
    auto* group = new TestGroup("group");
    group->AppendChild(new NamedObject("a"));
    group->AppendChild(new NamedObject("b"));
    first->AddObject(group, true);
    first->AddObject(new NamedObject("c"), true);
    auto* second = new Layer(0);
    spread->AppendChild(second);
    second->AddObject(new NamedObject("d"), true);
    struct Case
    {
        std::map<std::string, int> answers;
        int result;
        std::vector<std::string> objects;
    };
    // A 1 from the group skips a and b but is not handed up. A 2 from a ends the walk before b, c
    // and d, and becomes the result. A 5 from the leaf c changes nothing: d is still met and the
    // result is 0.
    const std::vector<Case> cases{
        {{}, 0, {"group", "a", "b", "c", "d"}},
        {{{"group", 1}}, 0, {"group", "c", "d"}},
        {{{"a", 2}}, 2, {"group", "a"}},
        {{{"c", 5}}, 0, {"group", "a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        // A new visitor for each case starts with an empty log. It knows no spread names, which
        // does no harm because Objects() drops the spread entries.
        RecordingVisitor visitor;
        visitor.m_Answers = c.answers;
        EXPECT_EQ(visitor.VisitSpread(spread), c.result);
        EXPECT_EQ(visitor.Objects(), c.objects);
    }
}

TEST_F(VisitorWalkTest, NonPrintingLayersAreSkippedUnlessTheVisitorAsks)
{
    Spread* spread = m_PagesSpreads[1];
    // Goes into the layer the spread already has, which prints.
    spread->AddObject(new NamedObject("printed"), true);
    auto* hidden = new Layer(0);
    hidden->GetInfo()->SetPrintable(false);
    spread->AppendChild(hidden);
    hidden->AddObject(new NamedObject("not printed"), true);

    // Skipping is the default, so this visitor is left as constructed; the second one has to be
    // told before its walk starts.
    RecordingVisitor skipping;
    skipping.VisitSpread(spread);
    EXPECT_EQ(skipping.Objects(), (std::vector<std::string>{"printed"}));

    RecordingVisitor entering;
    entering.SetSkipNonPrintingLayers(false);
    entering.VisitSpread(spread);
    EXPECT_EQ(entering.Objects(), (std::vector<std::string>{"printed", "not printed"}));
}

// 3-D, warp, theme-graphic and navigation-bar objects are visited as
// drawables, their contents never; even a 2 from them does not stop the walk.
TEST_F(VisitorWalkTest, ContainerContentsAreNeverEntered)
{
    struct Case
    {
        const char* kind;
        std::function<DrawObject*()> make;
    };
    const std::vector<Case> cases{
        {"3-D", [] { return new TestThreeD("box"); }},
        {"warp", [] { return new TestWarp("box"); }},
        {"theme graphic", [] { return new TestThemeGraphicObject("box"); }},
        {"auto rollover", [] { return new TestRolloverAuto("box"); }},
        {"navigation bar", [] { return new TestNavBar("box"); }},
        {"theme navigation bar", [] { return new TestThemeNavBar("box"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Spread spread;
        DrawObject* box = c.make();
        box->AppendChild(new NamedObject("inside"));
        spread.AddObject(box, true);
        // Placed behind the box to show that the walk carries on after it.
        spread.AddObject(new NamedObject("after"), true);
        // A 2 from an ordinary drawable would end the walk and be returned. From these kinds it is
        // swallowed, so the result stays 0 and "after" is met for both answers.
        for (const int answer : {0, 2}) {
            RecordingVisitor visitor;
            visitor.m_Answers = {{"box", answer}};
            EXPECT_EQ(visitor.VisitSpread(&spread), 0);
            EXPECT_EQ(visitor.Objects(), (std::vector<std::string>{"box", "after"}));
        }
    }
}

// Each default falls back to the parent class's operation.
TEST(VisitorFallbackTest, DefaultsFollowTheClassChain)
{
    // The overrides log their step and pass on to the base default, so the calls spell out the
    // fallback chain. VisitDrawObject is the end of it and returns 0.
    class FrameVisitor : public Visitor
    {
    public:
        std::vector<std::string> m_Calls;
        int VisitFrame(Frame* object) override
        {
            m_Calls.push_back("frame");
            return Visitor::VisitFrame(object);
        }
        int VisitTextObject(TextObject* object) override
        {
            m_Calls.push_back("text");
            return Visitor::VisitTextObject(object);
        }
        int VisitInnerSpread(InnerSpread* object) override
        {
            m_Calls.push_back("inner spread");
            return Visitor::VisitInnerSpread(object);
        }
        int VisitDrawObject(DrawObject* object) override
        {
            m_Calls.push_back("drawable " + NameOf(object));
            return 0;
        }
    };
    struct Case
    {
        std::function<DrawObject*()> make;
        std::vector<std::string> calls;
    };
    // Steps without an override leave no trace: the shaped frame's own operation falls through to
    // "frame", then "text", then the drawable, and the calendar table first shows up at "text".
    const std::vector<Case> cases{
        {[] { return new TestShapedFrame("shaped"); }, {"frame", "text", "drawable shaped"}},
        {[] { return new TestCalendarTable("calendar"); }, {"text", "drawable calendar"}},
        {[] { return new TestECommForm("form"); }, {"inner spread", "drawable form"}},
        {[] { return new NamedObject("plain"); }, {"drawable plain"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<DrawObject> object(c.make());
        FrameVisitor visitor;
        EXPECT_EQ(visitor.VisitNode(object.get()), 0);
        EXPECT_EQ(visitor.m_Calls, c.calls);
    }
}

TEST(VisitorFallbackTest, NullVisitorGivesTwo)
{
    NamedObject plain("plain");
    Layer layer;
    TestThreeD box("box");
    Tree node;
    // 2 is the stopping answer, so a walk without a visitor ends at once, for plain tree nodes as
    // well as drawables.
    EXPECT_EQ(plain.Accept(nullptr), 2);
    EXPECT_EQ(layer.Accept(nullptr), 2);
    EXPECT_EQ(box.Accept(nullptr), 2);
    EXPECT_EQ(node.Accept(nullptr), 2);
}

TEST(VisitorEntryPointsTest, WalkGroupAndWalkPreOrderTreatOneAtTheRootApart)
{
    NamedObject root("root");
    root.AppendChild(new NamedObject("child"));
    // These three take a 1 from the root as "skip the children" and turn it into 0, so the child
    // is not logged.
    for (auto walk : {&Visitor::WalkGroup, &Visitor::WalkSubtree, &Visitor::WalkForm}) {
        RecordingVisitor visitor;
        visitor.m_Answers = {{"root", 1}};
        EXPECT_EQ((visitor.*walk)(&root), 0);
        EXPECT_EQ(visitor.m_Seen, (std::vector<std::string>{"root"}));
    }
    RecordingVisitor preOrder;
    preOrder.m_Answers = {{"root", 1}};
    // WalkPreOrder hands the 1 up instead, whether it comes from the root or from the child.
    EXPECT_EQ(preOrder.WalkPreOrder(&root), 1);
    preOrder.m_Answers = {{"child", 1}};
    EXPECT_EQ(preOrder.WalkPreOrder(&root), 1);
    preOrder.m_Answers = {};
    EXPECT_EQ(preOrder.WalkPreOrder(&root), 0);
}

TEST(VisitorEntryPointsTest, ObjectArrayHandsUpTheFirstStop)
{
    NamedObject a("a"), b("b"), c("c");
    b.AppendChild(new NamedObject("b1"));
    DrawObjectArray objects;
    objects.Add(&a);
    objects.Add(&b);
    objects.Add(&c);
    RecordingVisitor visitor;
    EXPECT_EQ(visitor.VisitObjectArray(&objects), 0);
    // The subtree of b is walked before the array moves on to c.
    EXPECT_EQ(visitor.m_Seen, (std::vector<std::string>{"a", "b", "b1", "c"}));
    visitor.m_Seen.clear();
    // The stop comes from a child, not from an array element, and still ends the whole array: c is
    // not met and 2 is returned.
    visitor.m_Answers = {{"b1", 2}};
    EXPECT_EQ(visitor.VisitObjectArray(&objects), 2);
    EXPECT_EQ(visitor.m_Seen, (std::vector<std::string>{"a", "b", "b1"}));
}

TEST_F(VisitorWalkTest, SpreadWithMastersVisitsEachLeadingLayersMaster)
{
    Spread* spread = m_PagesSpreads[0];
    // Inserting the page with M1 ties the first layer to that master; the second layer is given
    // the same master by hand below.
    spread->InsertPage(new Page, m_Masters[1], -1);
    auto* second = new Layer(1);
    spread->AppendChild(second);
    second->SetMasterSpread(0, m_Masters[1]);
    EXPECT_EQ(m_Visitor.VisitSpreadWithMasters(spread), 0);
    // Masters come before the spread itself, and repeats are not filtered: two layers on M1 visit
    // it twice. M0 is used by neither layer and does not appear.
    EXPECT_EQ(SpreadLevel(), (std::vector<std::string>{"master:M1", "spread:M1", "master:M1", "spread:M1",
                                                       "page:P0", "spread:P0"}));
    m_Visitor.m_Seen.clear();
    m_Visitor.m_Answers = {{"master:M1", 2}};
    // The 2 from the first master is handed up as the result.
    EXPECT_EQ(m_Visitor.VisitSpreadWithMasters(spread), 2);
}

TEST_F(VisitorWalkTest, SpreadWalkEndsWithItsPageRecords)
{
    Spread* spread = m_PagesSpreads[2];
    spread->InsertPage(new Page, nullptr, -1);
    spread->InsertPage(new Page, nullptr, -1);
    spread->AddObject(new NamedObject("x"), true);
    EXPECT_EQ(m_Visitor.VisitSpread(spread), 0);
    // Page records follow the contents of the layers, one for each inserted page.
    EXPECT_EQ(m_Visitor.m_Seen, (std::vector<std::string>{"spread:P2", "x", "page record", "page record"}));
    m_Visitor.m_Seen.clear();
    // Unlike a 1 from a drawable, a 1 from a page record ends the spread walk and is returned, so
    // the second page is not visited.
    m_Visitor.m_Answers = {{"page record", 1}};
    EXPECT_EQ(m_Visitor.VisitSpread(spread), 1);
    EXPECT_EQ(m_Visitor.m_Seen.back(), "page record");
    EXPECT_EQ(std::count(m_Visitor.m_Seen.begin(), m_Visitor.m_Seen.end(), "page record"), 1);
}

} // namespace
