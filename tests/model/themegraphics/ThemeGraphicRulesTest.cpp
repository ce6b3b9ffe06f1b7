// The rules as an instance meets them: boxes before and after, the
// conditions, the searches by label, the mouse-state test and the stored
// forms of every schema.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "ThemeGraphicTestDocument.h"
#include "model/themegraphics/ThemeGraphicNesting.h"
#include "model/themegraphics/ThemeGraphicObjectSearch.h"
#include "model/themegraphics/ThemeGraphicRuleGeometry.h"
#include "model/themegraphics/ThemeGraphicRuleHide.h"
#include "model/themegraphics/ThemeGraphicRuleIf.h"
#include "model/themegraphics/ThemeGraphicRuleList.h"
#include "model/themegraphics/ThemeGraphicRuleMove.h"
#include "model/themegraphics/ThemeGraphicRuleScale.h"
#include "model/themegraphics/ThemeGraphicRuleStretch.h"
#include "platform/common/files/VCFF.h"
#include "support/RoundTrip.h"

namespace {

using ThemeGraphicRuleGeometry::PlacedBox;
using ThemeGraphicObjectSearch::FindFirstObjectByName;

// Applies rules to small documents built in memory and checks the boxes that result, the parts
// that survive or the forms that are stored. An Instance pairs a definition with an object whose
// parts carry the same labels; the geometric rules compare a source part's box in the two and
// change the target in the object accordingly. Condition builds the If rules used for the branch,
// mouse-state and storage tests. The storage tests write older schemas byte by byte, and the last
// one nests conditions beyond the readers' limit.
CRect R(LONG l, LONG t, LONG r, LONG b)
{
    return CRect(l, t, r, b);
}

// A definition of labelled parts and an instance whose own parts the test
// lays out as the instance's copy would stand after an edit.
struct Instance
{
    Instance(std::initializer_list<std::pair<CString, CRect>> definitionParts,
             std::initializer_list<std::pair<CString, CRect>> instanceParts)
    {
        // The definition has to exist first, because the object is constructed with a pointer to
        // it.
        definition.reset(new ThemeGraphic);
        for (const auto& [label, box] : definitionParts)
            definition->AppendChild(MakePart(label, box));
        object = std::make_unique<ThemeGraphicObject>(definition.get(), false);
        for (const auto& [label, box] : instanceParts)
            object->AppendChild(MakePart(label, box));
    }
    // Returns the box of the index-th part with that label, searching nested parts too. When there
    // are too few matches the result is an empty rectangle, so a lost part shows up as a failed
    // comparison and not as an access past the end.
    CRect Box(const CString& label, int index = 0)
    {
        std::vector<DrawObject*> found;
        ThemeGraphicObjectSearch::FindObjectsByName(found, object.get(), label, true);
        return found.size() > std::size_t(index) ? PlacedBox(*found[index]) : CRect();
    }

    // Members are destroyed in reverse order of declaration, so the object, which was given a
    // pointer to the definition, goes first. Swapping the two would turn that round.
    std::unique_ptr<ThemeGraphic> definition;
    std::unique_ptr<ThemeGraphicObject> object;
};

TEST(ThemeGraphicGeometricRules, ScaleGrowsTheTargetsAboutTheirCentresInTheEnabledDirections)
{
    struct Case
    {
        const char* name;
        bool x, y;
        CRect instanceSource;
        CRect expected;
    };
    // The source measures 100 by 50 in the definition, and the target is 20 by 10 about the centre
    // (20, 15). A source 200 wide gives a factor of 2, so the target becomes 40 wide and runs from
    // 0 to 40; a source 100 high makes it 20 high, from 5 to 25.
    for (const Case& c : {
             Case{"source twice as wide, X", true, false, R(0, 0, 200, 50), R(0, 10, 40, 20)},
             Case{"source twice as high, Y", false, true, R(0, 0, 100, 100), R(10, 5, 30, 25)},
             Case{"both flags off: the identity", false, false, R(0, 0, 200, 100), R(10, 10, 30, 20)},
             Case{"the source unchanged", true, true, R(0, 0, 100, 50), R(10, 10, 30, 20)},
         }) {
        SCOPED_TRACE(c.name);
        // The target has the same box in definition and instance, so any change in it comes from
        // the rule.
        Instance tg({{u"Src", R(0, 0, 100, 50)}, {u"Tgt", R(10, 10, 30, 20)}},
                    {{u"Src", c.instanceSource}, {u"Tgt", R(10, 10, 30, 20)}});
        ThemeGraphicRuleScale(u"Src", u"Tgt", c.x, c.y).Apply(tg.object.get());
        EXPECT_EQ(tg.Box(u"Tgt"), c.expected);
    }
}

TEST(ThemeGraphicGeometricRules, StretchMovesEdgesByTheSourcesGrowthHalvedTowardZeroForBoth)
{
    using S = ThemeGraphicRuleStretch;
    struct Case
    {
        const char* name;
        int horizontal, vertical;
        CRect instanceSource;
        CRect expected;
    };
    // Growth is the instance source's size less that in the definition. For Both, 7 halves to 3
    // and gives 10 - 3 = 7 and 30 + 3 = 33; -7 halves to -3 and gives 13 and 27, where rounding
    // down would give 14 and 26. A single edge takes the whole growth: with 10, Left moves from 10
    // to 0.
    for (const Case& c : {
             Case{"Both, +7", S::HorizBoth, S::VertNone, R(0, 0, 107, 50), R(7, 10, 33, 20)},
             Case{"Both, -7", S::HorizBoth, S::VertNone, R(0, 0, 93, 50), R(13, 10, 27, 20)},
             Case{"Left", S::HorizLeft, S::VertNone, R(0, 0, 110, 50), R(0, 10, 30, 20)},
             Case{"Right and Bottom", S::HorizRight, S::VertBottom, R(0, 0, 110, 55), R(10, 10, 40, 25)},
             Case{"Top", S::HorizNone, S::VertTop, R(0, 0, 100, 60), R(10, 0, 30, 20)},
         }) {
        SCOPED_TRACE(c.name);
        Instance tg({{u"Src", R(0, 0, 100, 50)}, {u"Tgt", R(10, 10, 30, 20)}},
                    {{u"Src", c.instanceSource}, {u"Tgt", R(10, 10, 30, 20)}});
        S(u"Src", u"Tgt", CString(), c.horizontal, c.vertical).Apply(tg.object.get());
        EXPECT_EQ(tg.Box(u"Tgt"), c.expected);
    }
}

// Near the ends of the int range the growth is taken wide: a target whose
// stretched edge would leave the range, or a source whose growth does not
// fit it, leaves the target as it is; a target well inside still moves.
TEST(ThemeGraphicGeometricRules, StretchNearTheEndsOfTheRangeLeavesWhatWouldLeaveIt)
{
    using S = ThemeGraphicRuleStretch;
    struct Case
    {
        const char* name;
        CRect instanceSource;
        CRect instanceTarget;
        CRect expected;
    };
    // The source grows from 100 to 2532, by 2432. Taken from -2147483000 that gives -2147485432,
    // below the lowest int of -2147483648, so the target stays; taken from 10 it gives -2422. In
    // the second row the source alone is 4294960000 wide, more than an int can hold.
    for (const Case& c : {
             Case{"the left edge would pass the lowest int", R(0, 0, 2532, 50), R(-2147483000, 10, 30, 20),
                  R(-2147483000, 10, 30, 20)},
             Case{"a source wider than the int range", R(-2147480000, 0, 2147480000, 50), R(10, 10, 30, 20),
                  R(10, 10, 30, 20)},
             Case{"a target inside moves", R(0, 0, 2532, 50), R(10, 10, 30, 20), R(-2422, 10, 30, 20)},
         }) {
        SCOPED_TRACE(c.name);
        Instance tg({{u"Src", R(0, 0, 100, 50)}, {u"Tgt", R(10, 10, 30, 20)}},
                    {{u"Src", c.instanceSource}, {u"Tgt", c.instanceTarget}});
        S(u"Src", u"Tgt", CString(), S::HorizLeft, S::VertNone).Apply(tg.object.get());
        EXPECT_EQ(tg.Box(u"Tgt"), c.expected);
    }
}

TEST(ThemeGraphicGeometricRules, StretchDataKeepsTheLargestAmountOfTheCopiesSharingIt)
{
    Instance first({{u"Src", R(0, 0, 100, 50)}, {u"Tgt", R(10, 10, 30, 20)}},
                   {{u"Src", R(0, 0, 200, 50)}, {u"Tgt", R(10, 10, 30, 20)}});
    ThemeGraphicRuleStretch rule(u"Src", u"Tgt", u"Data", ThemeGraphicRuleStretch::HorizRight,
                                 ThemeGraphicRuleStretch::VertNone);
    // The source grows by 100, and the rule records that amount in the object under its data name
    // as well as moving the edge.
    rule.Apply(first.object.get());
    CSize held;
    ASSERT_TRUE(first.object->GetStretchSize(u"Data", held));
    EXPECT_EQ(held, CSize(100, 0));

    // A second copy given the first's amounts grows by 40 itself.
    Instance second({{u"Src", R(0, 0, 100, 50)}, {u"Tgt", R(10, 10, 30, 20)}},
                    {{u"Src", R(0, 0, 140, 50)}, {u"Tgt", R(10, 10, 30, 20)}});
    // The amounts must be handed over before the rule runs, since it weighs them against the
    // growth it measures itself.
    second.object->SetStretchSizes(first.object->GetStretchSizes());
    rule.Apply(second.object.get());
    // The copy's own growth is 40 but the recorded amount is 100, and the larger one counts: the
    // right edge goes from 30 to 130. The record stays at 100 and is not lowered to 40.
    EXPECT_EQ(second.Box(u"Tgt"), R(10, 10, 130, 20));
    ASSERT_TRUE(second.object->GetStretchSize(u"Data", held));
    EXPECT_EQ(held, CSize(100, 0));
}

TEST(ThemeGraphicGeometricRules, MoveFollowsTheReference)
{
    using M = ThemeGraphicRuleMove;
    struct Case
    {
        const char* name;
        int horizontal, vertical;
        CRect instanceB;
        CRect expected;
    };
    // The part keeps its size and takes over the shift of the chosen point of the reference.
    // Widening 0..100 to -5..105 leaves the centre at 50, moves the right edge by 5 and the left
    // by -5. In the proportional row the part's centre lies halfway across, at 50 of 100, so in a
    // width of 200 it goes to 100 and the part to 90..110.
    for (const Case& c : {
             Case{"FromCentre, B widened by 10 both sides", M::FromCentre, M::NoChangeY, R(-5, 0, 105, 50),
                  R(40, 10, 60, 20)},
             Case{"FromRight", M::FromRight, M::NoChangeY, R(-5, 0, 105, 50), R(45, 10, 65, 20)},
             Case{"FromLeft", M::FromLeft, M::NoChangeY, R(-5, 0, 105, 50), R(35, 10, 55, 20)},
             Case{"Proportional across a doubled width", M::ProportionalX, M::NoChangeY, R(0, 0, 200, 50),
                  R(90, 10, 110, 20)},
             Case{"FromBottom", M::NoChangeX, M::FromBottom, R(0, 0, 100, 70), R(40, 30, 60, 40)},
             Case{"Proportional on a reference without height", M::NoChangeX, M::ProportionalY, R(0, 0, 100, 70),
                  R(40, 10, 60, 20)},
         }) {
        SCOPED_TRACE(c.name);
        // For the vertical proportional case the reference has no height in the definition. A
        // position relative to it would mean dividing by zero, so the part is expected to stay
        // where it is.
        const CRect referenceInDefinition = c.vertical == M::ProportionalY ? R(0, 0, 100, 0) : R(0, 0, 100, 50);
        Instance tg({{u"B", referenceInDefinition}, {u"A", R(40, 10, 60, 20)}},
                    {{u"B", c.instanceB}, {u"A", R(40, 10, 60, 20)}});
        M(u"A", u"B", c.horizontal, c.vertical).Apply(tg.object.get());
        EXPECT_EQ(tg.Box(u"A"), c.expected);
    }
}

// A reference near the end of the int range: its centre is summed wide, so
// the part follows it instead of the sum overflowing.
TEST(ThemeGraphicGeometricRules, MoveFromCentreFollowsAReferenceNearTheEndOfTheRange)
{
    // The reference's edges add up to 4140000000, past the int range, though their centre,
    // 2070000000, fits. The centre was 50 in the definition, so the part moves by 2069999950 and
    // its left edge goes from 40 to 2069999990.
    Instance tg({{u"B", R(0, 0, 100, 50)}, {u"A", R(40, 10, 60, 20)}},
                {{u"B", R(2000000000, 0, 2140000000, 50)}, {u"A", R(40, 10, 60, 20)}});
    ThemeGraphicRuleMove(u"A", u"B", ThemeGraphicRuleMove::FromCentre, ThemeGraphicRuleMove::NoChangeY)
        .Apply(tg.object.get());
    EXPECT_EQ(tg.Box(u"A"), R(2069999990, 10, 2070000010, 20));
}

TEST(ThemeGraphicGeometricRules, MoveWithUnpairedPartsMovesNothing)
{
    // The definition has two parts labelled "A" and the instance only one, so they cannot be
    // matched one to one. The reference's right edge did move by 100, yet the part stays put.
    Instance tg({{u"B", R(0, 0, 100, 50)}, {u"A", R(40, 10, 60, 20)}, {u"A", R(70, 10, 80, 20)}},
                {{u"B", R(0, 0, 200, 50)}, {u"A", R(40, 10, 60, 20)}});
    ThemeGraphicRuleMove(u"A", u"B", ThemeGraphicRuleMove::FromRight, 0).Apply(tg.object.get());
    EXPECT_EQ(tg.Box(u"A"), R(40, 10, 60, 20));
}

TEST(ThemeGraphicGeometricRules, AMissingSourceChangesNothing)
{
    // The instance has no "Src" while the definition does, as after the user's copy has lost that
    // part. Both rules run on the same object, so a change by either would show.
    Instance tg({{u"Src", R(0, 0, 100, 50)}, {u"Tgt", R(10, 10, 30, 20)}}, {{u"Tgt", R(10, 10, 30, 20)}});
    ThemeGraphicRuleScale(u"Src", u"Tgt", true, true).Apply(tg.object.get());
    ThemeGraphicRuleStretch(u"Src", u"Tgt", CString(), ThemeGraphicRuleStretch::HorizBoth, 0).Apply(tg.object.get());
    EXPECT_EQ(tg.Box(u"Tgt"), R(10, 10, 30, 20));
}

TEST(ThemeGraphicGeometricRules, ASourceWithoutWidthInTheDefinitionLeavesThatDirection)
{
    // With a width of 0 in the definition there is no horizontal factor to compute, although the
    // instance's source is 80 wide. Height is judged on its own: 50 to 100 doubles the target
    // about its centre 15, from 10..20 to 5..25.
    Instance tg({{u"Src", R(0, 0, 0, 50)}, {u"Tgt", R(10, 10, 30, 20)}},
                {{u"Src", R(0, 0, 80, 100)}, {u"Tgt", R(10, 10, 30, 20)}});
    ThemeGraphicRuleScale(u"Src", u"Tgt", true, true).Apply(tg.object.get());
    EXPECT_EQ(tg.Box(u"Tgt"), R(10, 5, 30, 25));
}

TEST(ThemeGraphicHideRule, DeletesInnermostFirstUnlessHidingIsSuppressed)
{
    for (const bool suppressed : {false, true}) {
        SCOPED_TRACE(suppressed);
        Instance tg({}, {{u"Keep", R(0, 0, 10, 10)}});
        // A match inside a match. Deleting the group takes its child along, so the rule has to
        // deal with the inner part first or it would go on to use an object that no longer exists.
        DrawObject* group = MakePart(u"Gone", R(0, 0, 50, 50));
        group->AppendChild(MakePart(u"Gone", R(0, 0, 5, 5)));
        tg.object->AppendChild(group);
        // This has to be set before the rule is applied, as the rule consults it to decide whether
        // anything is deleted.
        tg.object->SetSuppressHiding(suppressed);
        ThemeGraphicRuleHide(u"Gone").Apply(tg.object.get());
        // The search goes into nested parts, so without suppression neither the group nor its
        // child may be left.
        EXPECT_EQ(FindFirstObjectByName(tg.object.get(), u"Gone", true) != nullptr, suppressed);
        EXPECT_TRUE(FindFirstObjectByName(tg.object.get(), u"Keep", false));
    }
}

TEST(ThemeGraphicObjectSearches, RecursionYieldsTheOuterMatchBeforeTheInner)
{
    DrawObject parent;
    DrawObject* outer = MakePart(u"A", R(0, 0, 10, 10));
    DrawObject* inner = MakePart(u"A", R(0, 0, 5, 5));
    outer->AppendChild(inner);
    // A part labelled with the small letter stands first among the children. It is never returned,
    // so labels are compared with regard to case.
    parent.AppendChild(MakePart(u"a", R(0, 0, 1, 1)));
    parent.AppendChild(outer);
    std::vector<DrawObject*> found;
    ThemeGraphicObjectSearch::FindObjectsByName(found, &parent, u"A", true);
    // A parent comes before its descendants in the result, so walking the list backwards reaches
    // the inner parts first.
    EXPECT_EQ(found, (std::vector<DrawObject*>{outer, inner}));
    found.clear();
    ThemeGraphicObjectSearch::FindObjectsByName(found, &parent, u"A", false);
    // Without recursion only the direct children are looked at, and the inner part is missed
    // although its label matches.
    EXPECT_EQ(found, std::vector<DrawObject*>{outer});
    EXPECT_EQ(FindFirstObjectByName(&parent, u"A", true), outer);
    EXPECT_FALSE(ThemeGraphicObjectSearch::HasObjectNamed(&parent, u"B"));
}

// An If rule whose branches each hide a part of their own.
ThemeGraphicRuleIf* Condition(const CString& key, const CString& value, ThemeGraphicRule* whenTrue,
                              ThemeGraphicRule* whenFalse)
{
    // The rule is returned without an owner: the callers put it in a unique_ptr or pass it on to a
    // rule list's Add.
    auto* rule = new ThemeGraphicRuleIf(ThemeGraphicParam(key, ThemeGraphicParamText, false), value);
    rule->GetTrueList().Add(whenTrue);
    rule->GetFalseList().Add(whenFalse);
    return rule;
}

TEST(ThemeGraphicIfRule, AMissingParameterReadsAsTheEmptyText)
{
    struct Case
    {
        CString value;
        bool trueBranch;
    };
    // The rule hides "T" in its true branch and "F" in its false branch, so the part that is gone
    // tells which branch ran. A parameter found nowhere compares as empty text, which equals the
    // empty value and differs from "x".
    for (const Case& c : {Case{CString(), true}, Case{u"x", false}}) {
        Instance tg({}, {{u"T", R(0, 0, 1, 1)}, {u"F", R(0, 0, 1, 1)}});
        std::unique_ptr<ThemeGraphicRule> rule(
            Condition(u"Missing", c.value, new ThemeGraphicRuleHide(u"T"), new ThemeGraphicRuleHide(u"F")));
        rule->Apply(tg.object.get());
        EXPECT_EQ(FindFirstObjectByName(tg.object.get(), u"T", false) == nullptr, c.trueBranch);
        EXPECT_EQ(FindFirstObjectByName(tg.object.get(), u"F", false) == nullptr, !c.trueBranch);
    }
    // Through the instance's chain: the definition's value decides.
    Instance tg({}, {{u"T", R(0, 0, 1, 1)}, {u"F", R(0, 0, 1, 1)}});
    // The value is put in the definition only; the object has none of its own, so the condition
    // can hold only if the look-up follows the chain.
    tg.definition->GetOwnParams().GetTextMap()[u"Shape"] = u"round";
    tg.object->GetParams();
    std::unique_ptr<ThemeGraphicRule> rule(
        Condition(u"Shape", u"round", new ThemeGraphicRuleHide(u"T"), new ThemeGraphicRuleHide(u"F")));
    rule->Apply(tg.object.get());
    EXPECT_FALSE(FindFirstObjectByName(tg.object.get(), u"T", false));
    EXPECT_TRUE(FindFirstObjectByName(tg.object.get(), u"F", false));
}

TEST(ThemeGraphicRuleListMouseState, OnlyShapeAndTextRulesUnderAMouseStateConditionDepend)
{
    // Each call makes a new rule, since a case may need several and every one goes to a list or
    // branch of its own.
    const auto move = [] { return new ThemeGraphicRuleMove(u"A", u"B", 1, 0); };
    const auto hide = [] { return new ThemeGraphicRuleHide(u"A"); };
    struct Case
    {
        const char* name;
        std::function<ThemeGraphicRule*()> make;
        bool depends;
    };
    // A row is true only if a Move or Scale stands somewhere below a condition on $MouseState.
    // Hide does not count, and neither does a Move below some other key.
    const std::vector<Case> cases = {
        {"a Move alone", move, false},
        {"a Hide under $MouseState", [&] { return Condition(u"$MouseState", u"Over", hide(), hide()); }, false},
        {"a Move under $MouseState", [&] { return Condition(u"$MouseState", u"Over", hide(), move()); }, true},
        {"a Move under another key", [&] { return Condition(u"Other", u"Over", move(), move()); }, false},
        {"a Move two conditions down", [&] {
             // The inner condition is on another key, but it lies within the $MouseState one. The
             // dependence carries down through it, so the Move in its false branch counts.
             return Condition(u"$MouseState", u"Over", Condition(u"Other", u"x", hide(), move()), hide());
         }, true},
        {"a $MouseState condition inside another", [&] {
             // Here the outer condition is on another key and only the inner one introduces the
             // mouse state, so the search has to go down into branches that do not depend on it
             // yet.
             return Condition(u"Other", u"x", Condition(u"$MouseState", u"Over", new ThemeGraphicRuleScale, hide()),
                              hide());
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThemeGraphicRuleList list;
        list.Add(c.make());
        EXPECT_EQ(list.DependsOnMouseState(false), c.depends);
    }
    EXPECT_FALSE(ThemeGraphicRuleList().DependsOnMouseState(false));
}

TEST(ThemeGraphicIfRule, CollectsItsKeyAsAskedAndBothBranchesAlways)
{
    auto* inner = new ThemeGraphicRuleIf(ThemeGraphicParam(u"Inner", ThemeGraphicParamText, false), u"v");
    auto* outer = new ThemeGraphicRuleIf(ThemeGraphicParam(u"Hidden", ThemeGraphicParamText, true), u"v");
    // The inner condition sits in the false branch. Collecting evaluates nothing, so it is reached
    // whatever the outer condition would decide.
    outer->GetFalseList().Add(inner);
    ThemeGraphicRuleList list;
    list.Add(outer);
    std::vector<ThemeGraphicParam> shown;
    // The outer key is hidden and is left out when hidden ones are not asked for, but its branches
    // are still searched, which is how "Inner" is found.
    list.CollectParams(shown, nullptr, false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].GetName(), CString(u"Inner"));
    std::vector<ThemeGraphicParam> all;
    list.CollectParams(all, nullptr, true);
    EXPECT_EQ(all.size(), 2u);
}

TEST(ThemeGraphicRuleListForms, ReadingReplacesTheRulesInBothForms)
{
    ThemeGraphicRuleList stored;
    stored.Add(new ThemeGraphicRuleScale(u"S", u"T", true, false));
    stored.Add(Condition(u"$MouseState", u"Over", new ThemeGraphicRuleHide(u"A"),
                         new ThemeGraphicRuleMove(u"A", u"B", 4, 2)));
    ThemeGraphicRuleList read;
    // The list already holds a rule, so a reader that only appended would end with three rules
    // instead of two.
    read.Add(new ThemeGraphicRuleHide(u"old"));
    ArchiveRoundTrip([&](CArchive& ar) { stored.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_TRUE(read == stored);
    EXPECT_EQ(read.GetRules().size(), 2u);

    ThemeGraphicRuleList fromProperties;
    fromProperties.Add(new ThemeGraphicRuleHide(u"old"));
    VCClassPropertySession session(nullptr, false, false);
    ASSERT_TRUE(stored.GetProperties(session.GetRoot()));
    // The tree is written out as XML and parsed into a second session, so the rules have to
    // survive as text and not just as values in the first tree.
    VCClassPropertySession parsed(nullptr, false, false);
    VCPropertyXml::Read(VCPropertyXml::Write(*session.GetRoot()), *parsed.GetRoot());
    EXPECT_TRUE(fromProperties.SetProperties(parsed.GetRoot()));
    EXPECT_TRUE(fromProperties == stored);
}

TEST(ThemeGraphicRuleListForms, AnItemThatIsNoRuleIsLeftOutAndTheReadFails)
{
    VCClassPropertySession session(nullptr, false, false);
    IClassProperty* rules = session.GetRoot()->AddChild(u"Rules");
    ThemeGraphicRuleHide hide(u"A");
    rules->AddChild(u"_item")->PutObject("ThemeGraphicRuleHide", &hide);
    ThemeGraphicParam notARule(u"x", 1, false);
    // A parameter declaration is a valid stored object but not a rule, so it can be created and
    // must then be turned away by the list.
    rules->AddChild(u"_item")->PutObject("ThemeGraphicParam", &notARule);
    ThemeGraphicRuleList read;
    // The failure is reported but not by dropping everything: the Hide rule read before the bad
    // item stays in the list.
    EXPECT_FALSE(read.SetProperties(session.GetRoot()));
    EXPECT_EQ(read.GetRules().size(), 1u);
}

// The archive of a stretch rule as each schema's writer made it.
QByteArray StretchOfSchema(int schema)
{
    return ArchiveBytes([schema](CArchive& ar) {
        int stored = schema;
        VCFF::SerializeSchema(ar, stored);
        // A rule's archive starts with two schema numbers, its own and then that of its base
        // class, and the reader expects them in this order.
        int base = 0;
        VCFF::SerializeSchema(ar, base);
        // From schema 2 each direction is stored as a byte holding its mode. Before that it was a
        // plain flag, which can only say whether to stretch: true reads as Both and false as None.
        // The bytes 3 and 1 read as Right and Top.
        if (schema >= 2)
            ar << BYTE(3) << BYTE(1);
        else
            ar << true << false;
        ar << CString(u"Src") << CString(u"Tgt");
        // The data name came with schema 1, so a schema 0 stream ends after the two labels.
        if (schema >= 1)
            ar << CString(u"Data");
    });
}

TEST(ThemeGraphicRuleForms, StretchReadsEverySchema)
{
    struct Case
    {
        int schema;
        const char16_t* description;
    };
    for (const Case& c : {Case{0, u"Stretch 'Tgt' in proportion to 'Src' (X=Both, Y=None)"},
                          Case{1, u"Stretch 'Tgt' in proportion to 'Src' (X=Both, Y=None)"},
                          Case{2, u"Stretch 'Tgt' in proportion to 'Src' (X=Right, Y=Top)"}}) {
        SCOPED_TRACE(c.schema);
        ThemeGraphicRuleStretch read;
        EXPECT_EQ(ArchiveLoad(StretchOfSchema(c.schema), [&](CArchive& ar) { read.Serialize(ar); }), 0);
        EXPECT_EQ(read.GetDescription(), CString(c.description));
        // Writing the rule again uses the current form, so the modes derived from the older flags
        // must come through as modes with the same description.
        const std::unique_ptr<ThemeGraphicRuleStretch> again = ArchiveObjectRoundTrip<ThemeGraphicRuleStretch>(read);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->GetDescription(), read.GetDescription());
    }
}

TEST(ThemeGraphicRuleForms, AnIfOfSchemaZeroKeysOnAHiddenTextParameter)
{
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        int schema = 0, base = 0;
        VCFF::SerializeSchema(ar, schema);
        VCFF::SerializeSchema(ar, base);
        // Schema 0 stores the key as a bare name followed by the value, with no type or hidden
        // flag. The reader has to supply both, and the check below expects text and hidden.
        ar << CString(u"$MouseState") << CString(u"Over");
        // Two empty rule lists follow, one for each branch; both must be present even without
        // rules, or the reader would run past the end.
        ThemeGraphicRuleList().Serialize(ar);
        ThemeGraphicRuleList().Serialize(ar);
    });
    ThemeGraphicRuleIf read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_TRUE(read.GetKey() == ThemeGraphicParam(u"$MouseState", ThemeGraphicParamText, true));
    EXPECT_EQ(read.GetDescription(),
              CString(u"If '$MouseState' == 'Over' apply true rule list else apply false rule list"));
}

TEST(ThemeGraphicRuleForms, DescriptionsFollowTheirFormats)
{
    EXPECT_EQ(ThemeGraphicRuleScale(u"S", u"T", true, true).GetDescription(),
              CString(u"Scale 'T' in proportion to 'S'in X and Y"));
    EXPECT_EQ(ThemeGraphicRuleScale(u"S", u"T", false, false).GetDescription(),
              CString(u"Scale 'T' in proportion to 'S'in NOTHING"));
    EXPECT_EQ(ThemeGraphicRuleMove(u"A", u"B", 3, 4).GetDescription(),
              CString(u"Move 'A' relative to 'B', horizontal=FromCentre vertical=Proportional"));
    EXPECT_EQ(ThemeGraphicRuleHide(u"X").GetDescription(), CString(u"Hide object 'X'"));
    // The base class can be created on its own and answers with a text instead of relying on a
    // derived class to supply one.
    EXPECT_EQ(ThemeGraphicRule().GetDescription(), CString(u"Unknown rule"));
}

// Conditions nesting conditions far past the readers' limit are refused in
// the archive and left empty in the property form.
TEST(ThemeGraphicRuleNesting, DeeperThanTheReadersLimitIsRefused)
{
    const QByteArray deep = ArchiveBytes([](CArchive& ar) {
        for (int i = 0; i < 100000; ++i) {
            // A rule list of one condition whose true list holds the next.
            int listSchema = 0;
            VCFF::SerializeSchema(ar, listSchema);
            ar << DWORD(1);
            // Writes the class record that WriteObject would put before an object, so the contents
            // can follow by hand and no nested rule has to exist in memory.
            ar.WriteClass(RUNTIME_CLASS(ThemeGraphicRuleIf));
            int schema = 1, base = 0;
            VCFF::SerializeSchema(ar, schema);
            VCFF::SerializeSchema(ar, base);
            ThemeGraphicParam(u"k", ThemeGraphicParamText, false).Serialize(ar);
            // The pass stops after the condition's value, just where its true list begins, and the
            // next pass writes that list. Neither the false lists nor an innermost list are ever
            // written.
            ar << CString();
        }
    });
    ThemeGraphicRuleList read;
    EXPECT_NE(ArchiveLoadCause(deep, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException::none);

    const int limit = ThemeGraphicNesting::kMaxDepth;
    ThemeGraphicRuleList nested;
    nested.Add(new ThemeGraphicRuleHide(u"innermost"));
    // Each pass puts the list made so far into the true branch of a new condition and makes that
    // condition the only rule of the new list. The Hide rule ends up below limit + 5 conditions.
    for (int i = 0; i < limit + 5; ++i) {
        auto* condition = new ThemeGraphicRuleIf(ThemeGraphicParam(u"k", ThemeGraphicParamText, false), CString());
        condition->GetTrueList().CopyFrom(nested);
        ThemeGraphicRuleList outer;
        outer.Add(condition);
        nested.CopyFrom(outer);
    }
    VCClassPropertySession session(nullptr, false, false);
    ASSERT_TRUE(nested.GetProperties(session.GetRoot()));
    ThemeGraphicRuleList fromProperties;
    fromProperties.SetProperties(session.GetRoot());
    int depth = 0;
    const ThemeGraphicRuleList* level = &fromProperties;
    // Goes down the true branches, counting conditions, until it meets an empty list, which is
    // what a level past the limit is left as.
    while (!level->IsEmpty()) {
        auto* condition = dynamic_cast<ThemeGraphicRuleIf*>(level->GetRules().front().get());
        // A rule that is no condition would be the innermost Hide, which means nothing was cut.
        // The depth would then be limit + 5 and fail the check below.
        if (!condition)
            break;
        level = &condition->GetTrueList();
        ++depth;
    }
    EXPECT_LT(depth, limit + 5);
}

} // namespace
