/*
 * Checks the algebra of attribute sets and deltas for glyphs and paragraphs: applying, comparing,
 * taking differences, merging and removing must agree with one another. A table of single changes
 * goes through CheckChanges, which builds a one-entry delta and tests these rules on it; the later
 * tests cover merging, views, refusals and the helpers for tabs, lists and links. Some keys are
 * views, stored under another key: bold is read from and written to the weight, and the underline
 * switch to the underline kind. Attribute objects are made afresh for each use, so the comparisons
 * go by content, not by address.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <vector>

#include "platform/story/atts/CColorRGBAtt.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/story/atts/CTabStopsDelta.h"
#include "platform/story/atts/Delta.h"

using namespace Story;
using Kernel::CPtr;

namespace {

using Op = CAttsDeltaBase::Op;

// One change of one attribute over a set that holds `before` for the
// stored attribute, and the stored value it must leave.
struct Change
{
    const char* name;
    // May be a view such as bold; the set is then filled and read through key.Stored(), here the
    // weight.
    CAttKey key;
    // Given in the stored key's terms, so for bold it is a weight such as 400, not true or false.
    CAttValue before;
    Op op;
    // In the key's own terms: true for bold on, or a tab edit for Op::Edit. Op::Clear does not
    // look at it.
    CAttValue value;
    // For Op::Clear this is the attribute's default, for instance 12000 for the size.
    CAttValue after;
};

CPtr<const CAtt> Rgb(DWORD rgb)
{
    return CPtr<const CAtt>(new CColorRGBAtt(rgb));
}

CPtr<const CAtt> Stops(std::vector<CTabStop> stops)
{
    // Filled through a plain pointer first, because the returned CPtr gives only const access.
    auto* tabs = new CTabStops;
    for (const CTabStop& s : stops)
        tabs->Add(s);
    return CPtr<const CAtt>(tabs);
}

CPtr<const CAtt> TabEdit(std::vector<int> removed, std::vector<CTabStop> added, bool removeAll = false)
{
    // An edit holds changes to a list of stops, not a list itself: positions to take out, stops to
    // put in, and optionally the removal of all that were there.
    auto* edit = new CTabStopsDelta;
    edit->SetRemoveAll(removeAll);
    for (int p : removed)
        edit->Remove(p);
    for (const CTabStop& s : added)
        edit->Add(s);
    return CPtr<const CAtt>(edit);
}

CPtr<const CAtt> BulletList()
{
    auto* lists = new CListAtts;
    // Gives the first level its default entry; without it the list would have no levels and count
    // as none.
    lists->SetDefaultAt(0);
    return CPtr<const CAtt>(lists);
}

// A delta of the side with the one entry.
template <typename D> CPtr<D> OneEntry(const Change& c)
{
    CPtr<D> delta(new D);
    switch (c.op) {
    case Op::Set:
    case Op::View:
        // A view is set like any other key; Op::View only marks in the table that the result
        // depends on the value already there.
        delta->Set(c.key, c.value);
        break;
    case Op::Clear:
        delta->Clear(c.key);
        break;
    case Op::Edit:
        // Only the paragraph delta is asked for tab stops, so this must be dropped at compile time
        // for glyphs. An edit in a glyph table would leave the delta empty and fail the Contains
        // checks. The cast relies on the value coming from TabEdit.
        if constexpr (std::is_same_v<D, CParaAttsDelta>)
            delta->SetTabStopsDelta(
                CPtr<const CTabStopsDelta>(static_cast<const CTabStopsDelta*>(c.value.GetAtt())));
        break;
    }
    return delta;
}

// The flag and D have to name the same side: true goes with the glyph delta, false with the
// paragraph delta.
template <typename D> void CheckChanges(bool glyph, const std::vector<Change>& changes)
{
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        CAttsValues before(glyph);
        // Only this attribute is set; the others keep their defaults, so they cannot enter the
        // difference taken below.
        before.Set(c.key.Stored(), c.before);
        const CPtr<D> delta = OneEntry<D>(c);
        EXPECT_TRUE(delta->Contains(c.key));
        // A bold delta must be found under the weight too, since both keys lead to one entry.
        EXPECT_TRUE(delta->Contains(c.key.Stored()));

        // Apply to a copy.
        CAttsValues after = before;
        delta->ApplyTo(after);
        EXPECT_TRUE(after.Get(c.key.Stored()) == c.after);
        EXPECT_TRUE(delta->IsContainedIn(after));
        // The old set already contains the delta exactly when applying it changes nothing, as with
        // bold on over a weight of 800.
        EXPECT_EQ(delta->IsContainedIn(before), before == after);

        // The difference turns the old set into the new one.
        D difference;
        // The new set comes first and the old one second; the other way round would give the delta
        // that undoes the change.
        difference.SetToDifference(after, before);
        CAttsValues again = before;
        difference.ApplyTo(again);
        EXPECT_TRUE(again == after);
        // A change without effect must leave no entry, or equal sets would seem to differ.
        EXPECT_EQ(difference.IsEmpty(), before == after);

        // Removing the attribute leaves a delta that changes nothing.
        D removed(*delta);
        // Works on a copy, and with the key as given, so a view has to take out the entry of its
        // integer. As it was the only entry, the delta is then empty.
        EXPECT_TRUE(removed.Remove(c.key));
        EXPECT_FALSE(removed.Contains(c.key));
        EXPECT_TRUE(removed.IsEmpty());
        CAttsValues untouched = before;
        removed.ApplyTo(untouched);
        EXPECT_TRUE(untouched == before);
    }
}

} // namespace

TEST(AttsAlgebra, GlyphFamilies)
{
    // A view writes only when it reads otherwise than asked. Bold on turns 400 into 700 but leaves
    // 800, which is bold already; bold off turns 800 into 400 but leaves 300. Underline works
    // alike with 1 for on and 0 for off, so a dotted line (3) stays dotted when underline is
    // switched on.
    CheckChanges<CGlyphAttsDelta>(
        true, {
                  {"int set", GlyphInt::Size, 12000, Op::Set, 24000, 24000},
                  {"int clear", GlyphInt::Size, 9000, Op::Clear, 0, 12000},
                  {"int set to what it is", GlyphInt::Script, 2, Op::Set, 2, 2},
                  {"float set", GlyphFloat::WidthFraction, 1.0, Op::Set, 0.5, 0.5},
                  {"bool set", GlyphBool::Italic, false, Op::Set, true, true},
                  {"bool clear", GlyphBool::Italic, true, Op::Clear, false, false},
                  {"string set", GlyphString::FontName, CString(u"Arial"), Op::Set, CString(u"Verdana"),
                   CString(u"Verdana")},
                  {"att set", GlyphAtt::Colour, Rgb(0), Op::Set, Rgb(0xFF), Rgb(0xFF)},
                  {"att clear", GlyphAtt::Colour, Rgb(0x123456), Op::Clear, 0, Rgb(0)},
                  // 201 and 202 are views of 10 and 11.
                  {"bold on over normal", GlyphBool::Bold, 400, Op::View, true, 700},
                  {"bold on keeps heavy", GlyphBool::Bold, 800, Op::View, true, 800},
                  {"bold off over heavy", GlyphBool::Bold, 800, Op::View, false, 400},
                  {"bold off keeps light", GlyphBool::Bold, 300, Op::View, false, 300},
                  {"underline on over none", GlyphBool::Underline, 0, Op::View, true, 1},
                  {"underline on keeps dotted", GlyphBool::Underline, 3, Op::View, true, 3},
                  {"underline off over wave", GlyphBool::Underline, 9, Op::View, false, 0},
                  {"weight set", GlyphInt::Weight, 400, Op::Set, 900, 900},
                  {"underline kind set", GlyphInt::Underline, 1, Op::Set, 7, 7},
              });
}

TEST(AttsAlgebra, ParagraphFamilies)
{
    // A tab edit leaves a whole new list behind: 1000 with 2000 added gives both. When the last
    // stop goes, the attribute becomes null again and not an empty list, so it equals a set that
    // never had stops.
    CheckChanges<CParaAttsDelta>(
        false,
        {
            {"int set", ParaInt::LeftIndent, 0, Op::Set, 36000, 36000},
            {"negative int", ParaInt::FirstIndent, 0, Op::Set, -9000, -9000},
            {"int clear", ParaInt::Alignment, 3, Op::Clear, 0, 0},
            {"float set", ParaFloat::LineSpacing, 1.0, Op::Set, 1.5, 1.5},
            {"bool set", ParaBool::KeepWithNext, false, Op::Set, true, true},
            {"string set", ParaString::StyleName, CString(), Op::Set, CString(u"Heading 1"),
             CString(u"Heading 1")},
            {"att set", ParaAtt::List, CAttValue(CPtr<const CAtt>()), Op::Set, BulletList(), BulletList()},
            {"tab edit adds", ParaAtt::TabStops, Stops({{1000}}), Op::Edit, TabEdit({}, {{2000, 2}}),
             Stops({{1000}, {2000, 2}})},
            {"tab edit removes", ParaAtt::TabStops, Stops({{1000}, {2000}}), Op::Edit, TabEdit({1000}, {}),
             Stops({{2000}})},
            {"tab edit over none", ParaAtt::TabStops, CAttValue(CPtr<const CAtt>()), Op::Edit,
             TabEdit({}, {{500, 3, 1, u'.'}}), Stops({{500, 3, 1, u'.'}})},
            {"tab edit removes all", ParaAtt::TabStops, Stops({{1000}}), Op::Edit, TabEdit({}, {}, true),
             CAttValue(CPtr<const CAtt>())},
        });
}

// Merging A then B must do what applying A and then B does, over every
// starting set.
TEST(AttsAlgebra, MergeComposes)
{
    struct Pair
    {
        const char* name;
        // The first, a, is applied before b; the order matters wherever both touch one stored
        // value.
        CPtr<CGlyphAttsDelta> a, b;
    };
    auto bold = [](bool on) { return Delta(GlyphBool::Bold, on); };
    auto weight = [](int w) { return Delta(GlyphInt::Weight, w); };
    auto cleared = [](CAttKey key) {
        CPtr<CGlyphAttsDelta> d(new CGlyphAttsDelta);
        d->Clear(key);
        return d;
    };
    // The views make this hard, as the later entry cannot simply replace the earlier one. Bold on
    // and then off takes a weight of 300 to 400, while bold off alone would leave it at 300. Bold
    // on after a set weight of 900 must keep the 900.
    const std::vector<Pair> pairs = {
        {"view after set", weight(300), bold(true)},
        {"view after heavy set", weight(900), bold(true)},
        {"view off after set", weight(650), bold(false)},
        {"set after view", bold(true), weight(500)},
        {"view after view", bold(true), bold(false)},
        {"view after clear", cleared(GlyphInt::Weight), bold(true)},
        {"clear after view", bold(true), cleared(GlyphBool::Bold)},
        {"underline view after kind", Delta(GlyphInt::Underline, 5), Delta(GlyphBool::Underline, true)},
        {"different attributes", Delta(GlyphInt::Size, 8000), Delta(GlyphBool::Italic, true)},
        {"same attribute", Delta(GlyphString::FontName, CString(u"A")),
         Delta(GlyphString::FontName, CString(u"B"))},
    };
    // A view's result depends on the value it meets, so a wrong merge could pass on one set by
    // luck. These are the defaults, a heavy weight with an underline, and a weight in between with
    // a size of its own.
    std::vector<CAttsValues> bases(3, CAttsValues(true));
    bases[1].Set(GlyphInt::Weight, 800);
    bases[1].Set(GlyphInt::Underline, 3);
    bases[2].Set(GlyphInt::Weight, 550);
    bases[2].Set(GlyphInt::Size, 8000);
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        // Merged in a copy, because p.a itself is still needed for the step-by-step way.
        CGlyphAttsDelta merged(*p.a);
        // The argument is the later of the two changes.
        merged.Merge(*p.b);
        for (const CAttsValues& base : bases) {
            CAttsValues oneByOne = base;
            p.a->ApplyTo(oneByOne);
            p.b->ApplyTo(oneByOne);
            CAttsValues atOnce = base;
            merged.ApplyTo(atOnce);
            EXPECT_TRUE(atOnce == oneByOne);
        }
    }

    // Tab-stop edits compose too.
    CParaAttsDelta first;
    // The edit made by TabEdit is a temporary that lives to the end of the statement, so its
    // pointer is still good when the new CPtr takes hold of it.
    first.SetTabStopsDelta(
        CPtr<const CTabStopsDelta>(static_cast<const CTabStopsDelta*>(TabEdit({}, {{1000}, {3000}}).get())));
    CParaAttsDelta second;
    second.SetTabStopsDelta(
        CPtr<const CTabStopsDelta>(static_cast<const CTabStopsDelta*>(TabEdit({3000}, {{2000}}).get())));
    CParaAttsDelta both(first);
    both.Merge(second);
    CAttsValues base(false);
    // The stop at 3000 is in the base as well as in the first edit. The merged edit must therefore
    // keep its removal and not just cancel it against the earlier addition, or the base's own 3000
    // would survive. What remains is 1000 and 2000 from the edits and 5000 from the base.
    base.Set(ParaAtt::TabStops, Stops({{3000}, {5000}}));
    CAttsValues oneByOne = base;
    first.ApplyTo(oneByOne);
    second.ApplyTo(oneByOne);
    CAttsValues atOnce = base;
    both.ApplyTo(atOnce);
    EXPECT_TRUE(atOnce == oneByOne);
    EXPECT_TRUE(atOnce.Get(ParaAtt::TabStops) == CAttValue(Stops({{1000}, {2000}, {5000}})));
}

TEST(AttsAlgebra, ViewsNeverDisagreeWithTheirIntegers)
{
    CGlyphAttsFlat flat;
    EXPECT_FALSE(flat.Get(GlyphBool::Bold));
    // 600 already reads as bold, although switching bold on writes 700.
    flat.Set(GlyphInt::Weight, 600);
    EXPECT_TRUE(flat.Get(GlyphBool::Bold));
    // Switching the view off writes the normal weight, so the 600 is not remembered.
    flat.Set(GlyphBool::Bold, false);
    EXPECT_EQ(flat.Get(GlyphInt::Weight), 400);
    flat.Set(GlyphInt::Underline, 8);
    EXPECT_TRUE(flat.Get(GlyphBool::Underline));
    flat.Set(GlyphBool::Underline, false);
    EXPECT_EQ(flat.Get(GlyphInt::Underline), 0);
    // Nothing is stored under 201 or 202 themselves.
    flat.Set(GlyphBool::Bold, true);
    // The entries are keyed by packed numbers from which the family is recovered. This works as a
    // check because no other switch, such as italic, is set here; that one would rightly be stored
    // in this family.
    for (const auto& [packed, value] : flat.GetValues().GetEntries())
        EXPECT_NE(CAttKey::FromPacked(packed).family, AttFamily::GlyphBool);

    // A delta read through the view or the integer tells the same.
    CPtr<CGlyphAttsDelta> d = Delta(GlyphBool::Underline, true);
    CAttValue v;
    // The delta was made with true, but read through the integer it gives the kind that switching
    // on stands for, 1.
    ASSERT_TRUE(d->Get(GlyphInt::Underline, v));
    EXPECT_EQ(v.GetInt(), 1);
    d = Delta(GlyphInt::Weight, 300);
    // The other direction: a weight of 300 read through bold is false. The delta has the key even
    // so, as the next check shows.
    ASSERT_TRUE(d->Get(GlyphBool::Bold, v));
    EXPECT_FALSE(v.GetBool());
    EXPECT_TRUE(d->Contains(GlyphBool::Bold));
    // Removing by the view takes the weight entry with it, so neither key is left.
    EXPECT_TRUE(d->Remove(GlyphBool::Bold));
    EXPECT_FALSE(d->Contains(GlyphInt::Weight));

    // "Contains" of a bold delta holds for any bold weight.
    flat.Set(GlyphInt::Weight, 900);
    // A bold delta asks only whether the set reads as bold, which 900 does. A weight delta
    // compares the number, and 700 is not 900.
    EXPECT_TRUE(flat.Contains(*Delta(GlyphBool::Bold, true)));
    EXPECT_FALSE(flat.Contains(*Delta(GlyphInt::Weight, 700)));
}

TEST(AttsAlgebra, BadKeysAndValuesAreRefused)
{
    CGlyphAttsDelta glyph;
    // A key of the wrong side and an id past the limit are both out of range; a value of the wrong
    // type is an invalid argument, so true does not pass as the integer 1.
    EXPECT_THROW(glyph.Set(CAttKey(ParaInt::LeftIndent), 5), std::out_of_range);
    EXPECT_THROW(glyph.Set(CAttKey(AttFamily::GlyphInt, CAttKey::kMaxId + 1), 5), std::out_of_range);
    EXPECT_THROW(glyph.Set(CAttKey(GlyphInt::Size), CAttValue(true)), std::invalid_argument);
    // Refused when the value is made, before a delta can hold it. Not-a-number does not equal even
    // itself, so sets holding it could not be compared.
    EXPECT_THROW(CAttValue(std::nan("")), std::invalid_argument);
    // The refused calls left no half-made entry behind.
    EXPECT_TRUE(glyph.IsEmpty());

    CPtr<const CGlyphAttsDelta> shared = Delta(GlyphInt::Size, 9000)->GetImmutable();
    // The cast gets past the compiler so the check made at run time can be seen: an immutable
    // delta throws on any of these changes, whoever holds it.
    CGlyphAttsDelta& forced = const_cast<CGlyphAttsDelta&>(*shared);
    EXPECT_THROW(forced.Add(GlyphInt::Size, 1), std::logic_error);
    EXPECT_THROW(forced.Remove(GlyphInt::Size), std::logic_error);
    // Being immutable does not pass to a copy, which is the way to change a shared delta.
    CGlyphAttsDelta copy(*shared);
    EXPECT_NO_THROW(copy.Add(GlyphInt::Size, 1));
}

TEST(AttsAlgebra, DifferenceOfSets)
{
    CParaAttsFlat p0;
    p0.Set(ParaInt::LeftIndent, 1000);
    p0.Set(ParaBool::KeepTogether, true);
    CParaAttsFlat p1 = p0;
    p1.Set(ParaInt::LeftIndent, 2000);
    // Resetting is not the same as setting false by hand, but it has to appear in the difference
    // all the same, since p0 has true.
    p1.Reset(ParaBool::KeepTogether);
    p1.Set(ParaString::StyleName, CString(u"Body"));
    const CPtr<CParaAttsDelta> d = Delta(p1, p0);
    // One entry each for the changed indent, the reset switch and the new style name; the right
    // indent is alike in both and is left out.
    EXPECT_EQ(d->GetEntries().size(), 3u);
    EXPECT_FALSE(d->Contains(ParaInt::RightIndent));
    CParaAttsFlat applied = p0;
    applied.Apply(*d);
    EXPECT_TRUE(applied == p1);
    EXPECT_TRUE(Delta(p0, p0)->IsEmpty());

    CTabStops ruler, paragraph;
    ruler.Add({1000});
    ruler.Add({4000, 1});
    paragraph.Add({1000});
    paragraph.Add({2000});
    // The wanted stops come first, the present ones second. The stop at 1000 is in both, so the
    // edit takes out 2000 and adds 4000.
    const CPtr<CParaAttsDelta> tabs = Delta(ruler, paragraph);
    ASSERT_NE(tabs->GetTabStopsDelta(), nullptr);
    CParaAttsFlat withTabs;
    // A clone is handed over because the CPtr needs an object of its own on the heap, and
    // paragraph is a local variable.
    withTabs.Set(ParaAtt::TabStops, CPtr<const CAtt>(paragraph.Clone()));
    withTabs.Apply(*tabs);
    EXPECT_TRUE(AttEquals(withTabs.Get(ParaAtt::TabStops), &ruler));
}

TEST(AttsAlgebra, ListAndLinkHelpers)
{
    CListAtt bullet(ParaList::Bullet);
    bullet.SetMarker({{CString(u"*"), -1}});
    CListAtt number(ParaList::Number);
    // A marker is a row of pieces, each a text and the level whose number follows it; -1 adds no
    // number. With "3" and "ii" the pieces give "3", "." and "ii", which makes "3.ii".
    number.SetMarker({{CString(), 0}, {CString(u"."), -1}, {CString(), 1}});
    CParaAttsDelta delta;
    delta.Add(&bullet, 0);
    // The second call has to extend the list the first one put in the delta, not replace it, so
    // that one List value ends up with both levels.
    delta.Add(&number, 1);
    CAttValue held;
    ASSERT_TRUE(delta.Get(ParaAtt::List, held));
    // A value of another class would give null here and end the test at the next line, before the
    // levels are read.
    const auto* lists = dynamic_cast<const CListAtts*>(held.GetAtt());
    ASSERT_NE(lists, nullptr);
    EXPECT_EQ(lists->GetLevelCount(), 2);
    EXPECT_TRUE(*lists->GetAt(0) == bullet);
    EXPECT_TRUE(lists->IsMultiLevel());
    EXPECT_FALSE(lists->IsNone());
    EXPECT_EQ(lists->GetAt(1)->GetMarkerText({CString(u"3"), CString(u"ii")}), CString(u"3.ii"));
    // Levels count from 0, so the highest one allowed is kMaxLevels - 1.
    EXPECT_THROW(delta.Add(&bullet, CListAtt::kMaxLevels), std::out_of_range);
    EXPECT_TRUE(CListAtts().IsNone());

    CHyperLinkAtt link(GlyphHyperLink::Url);
    link.SetString(CString(u"https://example.org"));
    const CPtr<CGlyphAttsDelta> linked = Delta(GlyphAtt::HyperLink, CPtr<const CAtt>(link.Clone()));
    ASSERT_NE(linked->GetHyperLinkAtt(), nullptr);
    EXPECT_TRUE(*linked->GetHyperLinkAtt() == link);
    // A delta without a link answers null, so a caller has to test the pointer before using it.
    EXPECT_EQ(Delta(GlyphInt::Size, 1)->GetHyperLinkAtt(), nullptr);
    EXPECT_THROW(CHyperLinkAtt(15), std::out_of_range);

    CParaAttsDelta tabs;
    // An edit that changes nothing still counts as an entry once it is set; setting null is what
    // takes the entry out again.
    tabs.SetTabStopsDelta(CPtr<const CTabStopsDelta>(new CTabStopsDelta));
    EXPECT_NE(tabs.GetTabStopsDelta(), nullptr);
    tabs.SetTabStopsDelta(nullptr);
    EXPECT_TRUE(tabs.IsEmpty());
}
