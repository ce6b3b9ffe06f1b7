/*
 * Stores story attributes, deltas, flats and interned sets in an archive or a property tree, reads
 * them back and compares the result with the source. EveryAttribute supplies sample objects that
 * the round-trip and equality tests both walk, the latter by fixed index. The refusal tests write
 * bad bytes by hand or spoil one value in a good tree. An archive reports failure by throwing
 * CArchiveException and a property tree by returning false. The loops over bad input then check
 * that the object read into still equals what it held before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/common/files/VCFF.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/atts/CColorRGBAtt.h"
#include "platform/story/atts/CDropCapAtts.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CLineAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CNoteAtts.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/story/atts/CTabStopsDelta.h"
#include "platform/story/atts/Delta.h"
#include "support/RoundTrip.h"

using namespace Story;
using Kernel::CPtr;

namespace {


// Sends one attribute through a store archive and a load archive and returns the object made on
// the way back. Reading asks for CAtt, the common base, so the class recorded in the archive
// decides which attribute is created, and the cast holds because ReadObject checks the object
// against the class it is given.
CPtr<CAtt> ThroughArchive(const CAtt& att)
{
    CPtr<CAtt> back;
    ArchiveRoundTrip(
        [&](CArchive& ar) { ar.WriteObject(&att); },
        [&](CArchive& ar) { back = CPtr<CAtt>(static_cast<CAtt*>(ar.ReadObject(RUNTIME_CLASS(CAtt)))); });
    return back;
}


// Builds a new delta on each call, so the list level and the drop cap in EveryAttribute are not
// given one shared object. Callers pass the raw pointer of the temporary, which lives only to the
// end of that statement, so a setter given it must take its own hold or copy.
CPtr<CGlyphAttsDelta> MarkerDelta()
{
    CPtr<CGlyphAttsDelta> d(new CGlyphAttsDelta);
    d->Add(GlyphString::FontName, CString(u"Symbol"));
    d->Add(GlyphInt::Size, 9000);
    return d;
}

// One of every attribute class, with fields away from their defaults.
std::vector<CPtr<CAtt>> EveryAttribute()
{
    // The order matters: EqualityAndHashTakeEveryField picks objects by index, 0 for the colour, 1
    // the link, 2 the list level, 3 the list set, 4 the tab stops, 5 the tab edit, 6 the rule, 7
    // the drop cap and 8 the notes. Add a new attribute at the end or renumber that table, since
    // its callbacks cast without a check.
    std::vector<CPtr<CAtt>> atts;
    atts.emplace_back(new CColorRGBAtt(0x00A0FF));

    auto* link = new CHyperLinkAtt(GlyphHyperLink::Anchor);
    link->SetString(CString(u"https://example.org/a b?c=\u00e9"));
    link->SetTargetString(CString(u"_blank"));
    link->SetAnchor({3, CString(u"top")});
    link->SetUnderlined(false);
    link->SetUsingHyperLinkColour(false);
    link->SetVWRName(CString(u"page3.html"));
    // Above 0x7FFFFFFF, the largest signed 32-bit value, so storage that clips to that range would
    // show up as an inequality.
    link->SetVWRHash(0xDEADBEEF);
    atts.emplace_back(link);

    auto* level = new CListAtt(ParaList::Number);
    level->SetMarker({{CString(u"("), -1}, {CString(), 0}, {CString(u")"), -1}});
    level->SetNumberFormat(NumberFormat::LowerRoman);
    level->SetStartNumber(4);
    level->SetAlignment(Align::Right);
    level->SetLeftIndent(36000);
    level->SetFirstIndent(-9000);
    level->SetTabPosition(2000);
    level->SetNumberGap(750);
    level->SetGlyphAttsDelta(MarkerDelta().get());
    atts.emplace_back(level);

    auto* lists = new CListAtts;
    // atts already owns level, so the raw pointer is still valid here; rule is used the same way
    // for the notes below.
    lists->SetAt(0, level);
    lists->SetDefaultAt(2);
    atts.emplace_back(lists);

    auto* tabs = new CTabStops;
    tabs->Add({1000});
    // Added after 1000 but lies before it. The archive reader refuses stops in descending order,
    // as BadArchivesAreRefused shows, so this set round-trips only if the stops are kept sorted by
    // position: -500, then 1000.
    tabs->Add({-500, CTabStop::Decimal, 1, u'.'});
    atts.emplace_back(tabs);

    auto* tabEdit = new CTabStopsDelta;
    tabEdit->SetRemoveAll(true);
    tabEdit->Remove(7000);
    tabEdit->Add({9000, CTabStop::Right, 4});
    atts.emplace_back(tabEdit);

    auto* rule = new CLineAtt(2000, 0x112233, 500);
    rule->SetEnabled(false);
    atts.emplace_back(rule);

    atts.emplace_back(new CDropCapAtts(MarkerDelta().get()));

    auto* notes = new CNoteAtts(Note::Endnote);
    notes->SetInitialLine(rule);
    notes->SetNumberFormat(NumberFormat::UpperLetter);
    notes->SetStartNumber(0);
    notes->SetCustomFormat(CString(u"[*]"));
    notes->SetRestart(ToRestart(Break::Frame));
    notes->SetPosition(NotePosition::EndOfStory);
    notes->SetInitialGap(3000);
    notes->SetInterNoteGap(1500);
    notes->SetStyleName(1, CString(u"Small Notes"));
    atts.emplace_back(notes);
    return atts;
}

} // namespace

// Takes each sample through the archive, then through the property tree twice, once leaving out
// values equal to their defaults and once writing them all. The samples hold values away from the
// defaults because a dropped field would otherwise read back as its default and still match.
TEST(AttsForms, EveryAttributeClassRoundTrips)
{
    for (const CPtr<CAtt>& att : EveryAttribute()) {
        SCOPED_TRACE(att->GetRuntimeClassName());
        const CPtr<CAtt> archived = ThroughArchive(*att);
        ASSERT_TRUE(archived);
        EXPECT_TRUE(*archived == *att);
        EXPECT_EQ(archived->GetHash(), att->GetHash());
        for (bool writesAll : {false, true}) {
            const auto read = PropertyRoundTrip<CAtt>(*att, writesAll);
            ASSERT_NE(read, nullptr);
            EXPECT_TRUE(*read == *att);
        }
        // Defaults survive too (values left out of the tree read back).
        CPtr<CAtt> blank(static_cast<CAtt*>(att->GetRuntimeClass()->CreateObject()));
        ASSERT_TRUE(blank);
        // With writesAll false, values equal to their defaults are left out, so equality here
        // rests on the reader's defaults agreeing with the constructor's.
        const auto read = PropertyRoundTrip<CAtt>(*blank, false);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(*read == *blank);
    }
}

// Sets are shared by equality: each field that changes what is shown must
// change equality, and equal attributes must hash alike.
TEST(AttsForms, EqualityAndHashTakeEveryField)
{
    struct Variation
    {
        const char* name;
        std::function<void(CAtt&)> change;
    };
    // Each change has to set a value unlike the one EveryAttribute gave. The list level starts at
    // 4, for instance, so setting 1 must break equality, while setting 4 would leave the objects
    // equal and fail the test. A new compared field needs a row here.
    const std::vector<std::pair<int, std::vector<Variation>>> table = {
        {0, {{"rgb", [](CAtt& a) { static_cast<CColorRGBAtt&>(a).SetRGB(1); }}}},
        {1,
         {{"type", [](CAtt& a) { static_cast<CHyperLinkAtt&>(a).SetType(1); }},
          {"string", [](CAtt& a) { static_cast<CHyperLinkAtt&>(a).SetString(CString(u"x")); }},
          {"target", [](CAtt& a) { static_cast<CHyperLinkAtt&>(a).SetTargetString(CString(u"_top")); }},
          {"anchor page",
           [](CAtt& a) {
               // The sample anchor is page 3 with the name "top". This row changes the page alone
               // and the next one the name alone, so a comparison that ignores either half is
               // noticed.
               static_cast<CHyperLinkAtt&>(a).SetAnchor({4, CString(u"top")});
           }},
          {"anchor name",
           [](CAtt& a) {
               static_cast<CHyperLinkAtt&>(a).SetAnchor({3, CString(u"end")});
           }},
          {"underlined", [](CAtt& a) { static_cast<CHyperLinkAtt&>(a).SetUnderlined(true); }},
          {"link colour", [](CAtt& a) { static_cast<CHyperLinkAtt&>(a).SetUsingHyperLinkColour(true); }},
          {"page name", [](CAtt& a) { static_cast<CHyperLinkAtt&>(a).SetVWRName(CString()); }},
          {"page hash", [](CAtt& a) { static_cast<CHyperLinkAtt&>(a).SetVWRHash(1); }}}},
        {2,
         {{"type", [](CAtt& a) { static_cast<CListAtt&>(a).SetType(ParaList::Bullet); }},
          {"marker",
           [](CAtt& a) {
               static_cast<CListAtt&>(a).SetMarker({{CString(u"-"), -1}});
           }},
          {"format", [](CAtt& a) { static_cast<CListAtt&>(a).SetNumberFormat(0); }},
          {"start", [](CAtt& a) { static_cast<CListAtt&>(a).SetStartNumber(1); }},
          {"align", [](CAtt& a) { static_cast<CListAtt&>(a).SetAlignment(0); }},
          {"left", [](CAtt& a) { static_cast<CListAtt&>(a).SetLeftIndent(0); }},
          {"first", [](CAtt& a) { static_cast<CListAtt&>(a).SetFirstIndent(0); }},
          {"tab", [](CAtt& a) { static_cast<CListAtt&>(a).SetTabPosition(0); }},
          {"gap", [](CAtt& a) { static_cast<CListAtt&>(a).SetNumberGap(0); }},
          {"marker atts", [](CAtt& a) { static_cast<CListAtt&>(a).SetGlyphAttsDelta(nullptr); }}}},
        {3,
         {{"level",
           [](CAtt& a) {
               static_cast<CListAtts&>(a).SetAt(1, nullptr);
               static_cast<CListAtts&>(a).SetAt(2, nullptr);
           }}}},
        {4,
         {{"stop",
           [](CAtt& a) {
               static_cast<CTabStops&>(a).Add({1000, CTabStop::Centre});
           }}}},
        {5, {{"remove all", [](CAtt& a) { static_cast<CTabStopsDelta&>(a).SetRemoveAll(false); }}}},
        {6,
         {{"width", [](CAtt& a) { static_cast<CLineAtt&>(a).SetWidth(1); }},
          {"colour", [](CAtt& a) { static_cast<CLineAtt&>(a).SetRGB(0); }},
          {"gap", [](CAtt& a) { static_cast<CLineAtt&>(a).SetGap(0); }},
          {"enabled", [](CAtt& a) { static_cast<CLineAtt&>(a).SetEnabled(true); }}}},
        {7,
         {{"atts",
           [](CAtt& a) {
               static_cast<CDropCapAtts&>(a).SetGlyphAttsDelta(Delta(GlyphBool::Italic, true).get());
           }}}},
        {8,
         {{"line", [](CAtt& a) { static_cast<CNoteAtts&>(a).SetInitialLine(nullptr); }},
          {"format", [](CAtt& a) { static_cast<CNoteAtts&>(a).SetNumberFormat(0); }},
          {"start", [](CAtt& a) { static_cast<CNoteAtts&>(a).SetStartNumber(2); }},
          {"custom", [](CAtt& a) { static_cast<CNoteAtts&>(a).SetCustomFormat(CString()); }},
          {"restart", [](CAtt& a) { static_cast<CNoteAtts&>(a).SetRestart(NoteRestart::Story); }},
          {"position", [](CAtt& a) { static_cast<CNoteAtts&>(a).SetPosition(NotePosition::BottomOfColumn); }},
          {"initial gap", [](CAtt& a) { static_cast<CNoteAtts&>(a).SetInitialGap(0); }},
          {"note gap", [](CAtt& a) { static_cast<CNoteAtts&>(a).SetInterNoteGap(0); }},
          {"style", [](CAtt& a) { static_cast<CNoteAtts&>(a).SetStyleName(1, CString()); }}}},
    };
    const std::vector<CPtr<CAtt>> atts = EveryAttribute();
    for (const auto& [index, variations] : table) {
        const CAtt& original = *atts[size_t(index)];
        SCOPED_TRACE(original.GetRuntimeClassName());
        // BaseGetMutable must hand out a separate object. If it returned the original, each change
        // below would alter both sides and the inequality check would fail.
        const CPtr<CAtt> copy = original.BaseGetMutable();
        EXPECT_TRUE(*copy == original);
        EXPECT_EQ(copy->GetHash(), original.GetHash());
        for (const Variation& v : variations) {
            SCOPED_TRACE(v.name);
            const CPtr<CAtt> changed = original.BaseGetMutable();
            v.change(*changed);
            // Hashes are not compared here: unequal attributes may share a hash, and only equal
            // ones are bound to agree.
            EXPECT_FALSE(*changed == original);
        }
    }
    // Attributes of other classes never compare equal.
    EXPECT_FALSE(*atts[4] == *atts[5]);
}

// Covers the holders of attributes: deltas, interned sets and flats. The two deltas are built
// once, then serve as the expected value for the archive and the property tree and as the edits
// that make the interned sets.
TEST(AttsForms, SetsDeltasAndFlatsRoundTrip)
{
    CGlyphAttsDelta glyph;
    glyph.Add(GlyphInt::Size, 24000);
    // An eighth is exact in binary floating point, so the value can be compared for equality after
    // the trip.
    glyph.Add(GlyphFloat::LetterSpacingFraction, -0.125);
    glyph.Add(GlyphBool::Bold, true);
    glyph.Add(GlyphBool::Italic, false);
    glyph.Add(GlyphString::FontName, CString(u"Liberation Sans"));
    glyph.Add(GlyphAtt::Colour, CPtr<const CAtt>(new CColorRGBAtt(0xFF)));
    glyph.Clear(GlyphInt::Underline);
    CParaAttsDelta para;
    para.Add(ParaInt::LeftIndent, -36000);
    para.Add(ParaAtt::RuleAbove, CPtr<const CAtt>(new CLineAtt(750, 0, 100)));
    auto* edit = new CTabStopsDelta;
    edit->Add({5000});
    para.SetTabStopsDelta(CPtr<const CTabStopsDelta>(edit));

    ArchiveRoundTrip(
        [&](CArchive& ar) {
            glyph.Serialize(ar);
            para.Serialize(ar);
        },
        [&](CArchive& ar) {
            CGlyphAttsDelta g;
            g.Serialize(ar);
            EXPECT_TRUE(g == glyph);
            CParaAttsDelta p;
            // Both deltas share one archive, so if the first reader took too many or too few
            // bytes, this one would start in the wrong place.
            p.Serialize(ar);
            EXPECT_TRUE(p == para);
            ASSERT_NE(p.GetTabStopsDelta(), nullptr);
        });
    for (bool writesAll : {false, true}) {
        const auto g = PropertyRoundTrip<CGlyphAttsDelta>(glyph, writesAll);
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(*g == glyph);
        const auto p = PropertyRoundTrip<CParaAttsDelta>(para, writesAll);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(*p == para);
    }

    // Interned sets read back as the very same shared set.
    const CPtr<const CGlyphAtts> set = CGlyphAtts::GetDefault()->ApplyToCopy(glyph);
    const CPtr<const CParaAtts> pset = CParaAtts::GetDefault()->ApplyToCopy(para);
    ArchiveRoundTrip(
        [&](CArchive& ar) {
            CGlyphAtts::Write(ar, *set);
            CParaAtts::Write(ar, *pset);
        },
        [&](CArchive& ar) {
            // Pointers are compared, not values: reading must end with the shared set and not with
            // a second equal one. The variables set and pset keep those sets alive while the
            // archive is read.
            EXPECT_EQ(CGlyphAtts::Read(ar).get(), set.get());
            EXPECT_EQ(CParaAtts::Read(ar).get(), pset.get());
        });
    VCClassPropertySession session(nullptr, false, false);
    CGlyphAtts::WriteProperties(session.GetRoot(), *set);
    EXPECT_EQ(CGlyphAtts::ReadProperties(session.GetRoot()).get(), set.get());

    CGlyphAttsFlat flat(*set);
    const auto flatBack = PropertyRoundTrip<CGlyphAttsFlat>(flat, false);
    ASSERT_NE(flatBack, nullptr);
    EXPECT_TRUE(*flatBack == flat);
    CParaAttsFlat pflat(*pset);
    ArchiveRoundTrip([&](CArchive& ar) { pflat.Serialize(ar); },
                     [&](CArchive& ar) {
                         CParaAttsFlat back;
                         back.Serialize(ar);
                         EXPECT_TRUE(back == pflat);
                     });
}

// Feeds hand-written bytes to CGlyphAttsDelta. An entry is a family byte, a LONG number, an
// operation byte and, for operation 0, a kind byte followed by the value. The writers must be kept
// in step with the delta's Serialize, or a case could be refused for a reason other than the one
// it is named after.
TEST(AttsForms, BadArchivesAreRefused)
{
    struct Bad
    {
        const char* name;
        std::function<void(CArchive&)> write;
    };
    // Writes what precedes the entries: a zero LONG, then how many entries follow. The caller must
    // then write that many, except where a wrong count is the point.
    auto header = [](CArchive& ar, ULONGLONG count) {
        ar << LONG(0);
        ar.WriteCount(count);
    };
    const std::vector<Bad> cases = {
        {"family out of range",
         [&](CArchive& ar) {
             header(ar, 1);
             ar << BYTE(10) << LONG(0) << BYTE(0) << BYTE(0) << LONG(1);
         }},
        {"paragraph family in a glyph delta",
         [&](CArchive& ar) {
             header(ar, 1);
             ar << BYTE(5) << LONG(0) << BYTE(0) << BYTE(0) << LONG(1);
         }},
        {"number out of range",
         [&](CArchive& ar) {
             header(ar, 1);
             ar << BYTE(0) << LONG(5000) << BYTE(0) << BYTE(0) << LONG(1);
         }},
        {"negative number",
         [&](CArchive& ar) {
             header(ar, 1);
             ar << BYTE(0) << LONG(-1) << BYTE(0) << BYTE(0) << LONG(1);
         }},
        {"value of the wrong kind",
         [&](CArchive& ar) {
             header(ar, 1);
             ar << BYTE(0) << LONG(0) << BYTE(0) << BYTE(2) << true;
         }},
        {"unknown operation",
         [&](CArchive& ar) {
             header(ar, 1);
             ar << BYTE(0) << LONG(0) << BYTE(9);
         }},
        {"view on another attribute",
         [&](CArchive& ar) {
             header(ar, 1);
             ar << BYTE(0) << LONG(0) << BYTE(2) << BYTE(2) << true;
         }},
        {"keys out of order",
         [&](CArchive& ar) {
             header(ar, 2);
             // Two entries of family 0 with operation 1, which carries no value: number 3, then
             // number 2. The step from 3 down to 2 is what has to be refused, so keys must rise
             // through the archive.
             ar << BYTE(0) << LONG(3) << BYTE(1) << BYTE(0) << LONG(2) << BYTE(1);
         }},
        {"count beyond the data", [&](CArchive& ar) { header(ar, 1000000); }},
        {"truncated value",
         [&](CArchive& ar) {
             header(ar, 1);
             // Stops after the kind byte, so the reader runs out of data where the LONG should be.
             // That too has to surface as CArchiveException.
             ar << BYTE(0) << LONG(0) << BYTE(0) << BYTE(0);
         }},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        CMemFile file;
        {
            CArchive out(&file, CArchive::store);
            c.write(out);
            // Close flushes buffered bytes to the memory file. The file is rewound afterwards,
            // since writing leaves its position at the end.
            out.Close();
        }
        file.SeekToBegin();
        CArchive in(&file, CArchive::load);
        CGlyphAttsDelta delta;
        // The delta gets a value first, so that a reader that clears or overwrites it before
        // finding the error is caught.
        delta.Add(GlyphInt::Size, 7000);
        const CGlyphAttsDelta before(delta);
        EXPECT_THROW(delta.Serialize(in), CArchiveException);
        EXPECT_TRUE(delta == before); // nothing lost
    }

    // A tab-stop set out of order, and a link type out of range.
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        out << LONG(0) << LONG(0);
        out.WriteCount(2);
        // Position 500 comes before 100, so the second stop breaks the rising order.
        out << LONG(500) << BYTE(0) << BYTE(0) << WORD(0) << LONG(100) << BYTE(0) << BYTE(0) << WORD(0);
        out << LONG(0) << LONG(0) << LONG(15) << CString() << CString() << LONG(-1) << CString() << true
            << true << CString() << DWORD(0);
        out.Close();
    }
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    CTabStops tabs;
    EXPECT_THROW(tabs.Serialize(in), CArchiveException);
}

// Starts from one good tree with a single change and spoils one value in a copy of it for each
// case. Because the rest of the copy stays good, a refusal can be put down to that value.
TEST(AttsForms, BadPropertiesAreRefused)
{
    CGlyphAttsDelta delta;
    delta.Add(GlyphInt::Size, 9000);
    VCClassPropertySession session(nullptr, false, false);
    delta.GetProperties(session.GetRoot());
    auto* change = static_cast<VCClassProperty*>(session.GetRoot()->FindChild(CString(u"Change")));
    ASSERT_NE(change, nullptr);
    // The first pair uses a paragraph family, which a glyph delta cannot hold; the second uses a
    // name that is no family at all.
    for (const auto& [key, value] :
         std::vector<std::pair<const char16_t*, CVariant>>{{u"Family", CVariant(u"ParaInt")},
                                                           {u"Family", CVariant(u"Nonsense")},
                                                           {u"Id", CVariant(100000)},
                                                           {u"Op", CVariant(u"Toggle")},
                                                           {u"Value", CVariant(u"big")}}) {
        SCOPED_TRACE(QString::fromUtf16(key).toStdString());
        VCClassPropertySession copy(nullptr, false, false);
        copy.GetRoot()->CopyFrom(*session.GetRoot());
        static_cast<VCClassProperty*>(copy.GetRoot()->FindChild(CString(u"Change")))
            ->SetValue(CString(key), value);
        CGlyphAttsDelta read;
        read.Add(GlyphBool::Italic, true);
        const CGlyphAttsDelta before(read);
        EXPECT_FALSE(read.SetProperties(copy.GetRoot()));
        EXPECT_TRUE(read == before);
    }
}

// An attribute object read with a set that turns out equal to a shared one
// is let go by the set; a later reference back to it in the same archive
// must still find it alive.
TEST(AttsForms, AReferenceBackToAnAttributeOfADroppedSetStaysValid)
{
    const CPtr<const CAtt> colour(new CColorRGBAtt(0x123456));
    CGlyphAttsDelta withColour;
    withColour.Add(GlyphAtt::Colour, colour);
    const CPtr<const CGlyphAtts> shared = CGlyphAtts::GetDefault()->ApplyToCopy(withColour);

    ArchiveRoundTrip(
        [&](CArchive& ar) {
            CGlyphAtts::Write(ar, *shared);
            withColour.Serialize(ar); // the colour again: a back reference
        },
        [&](CArchive& ar) {
            // The pointer from Read is released with this statement, so the test itself holds
            // nothing read from the archive when back is loaded.
            EXPECT_EQ(CGlyphAtts::Read(ar).get(), shared.get());
            CGlyphAttsDelta back;
            back.Serialize(ar);
            EXPECT_TRUE(back == withColour);
        });
}

// A read refused part-way (a value out of range after others were read, or
// a child missing its value) leaves the attribute it was read into as it
// was, whichever keys came before.
TEST(AttsForms, ARefusedPropertyReadLeavesTheAttributeAsItWas)
{
    struct Case
    {
        const char* name;
        CPtr<CAtt> written;
        std::function<void(IClassProperty&)> spoil;
    };
    auto* rule = new CLineAtt(2000, 0x112233, 500);
    rule->SetEnabled(false);
    auto* link = new CHyperLinkAtt(GlyphHyperLink::Anchor);
    link->SetString(CString(u"https://example.org/"));
    auto* tabEdit = new CTabStopsDelta;
    tabEdit->SetRemoveAll(true);
    tabEdit->Add({9000, CTabStop::Right, 4});
    // 0x1000000 is one more than 0xFFFFFF, the largest value three 8-bit channels can hold, so it
    // lies just past the RGB range. In the last case Remove is added as a child without values, so
    // it lacks its position.
    const std::vector<Case> cases = {
        {"colour out of range", CPtr<CAtt>(new CColorRGBAtt(0x00A0FF)),
         [](IClassProperty& node) { node.SetValue(CString(u"RGB"), CVariant(0x1000000)); }},
        {"rule colour out of range", CPtr<CAtt>(rule),
         [](IClassProperty& node) { node.SetValue(CString(u"RGB"), CVariant(0x1000000)); }},
        {"link type unknown", CPtr<CAtt>(link),
         [](IClassProperty& node) { node.SetValue(CString(u"Type"), CVariant(99)); }},
        {"note type unknown", CPtr<CAtt>(new CNoteAtts(Note::Endnote)),
         [](IClassProperty& node) { node.SetValue(CString(u"Type"), CVariant(99)); }},
        {"removed tab without a position", CPtr<CAtt>(tabEdit),
         [](IClassProperty& node) { node.AddChild(CString(u"Remove")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument writes values equal to their defaults too, so the key to be spoiled
        // is in the tree with the others around it.
        VCClassPropertySession session(nullptr, true, false);
        ASSERT_TRUE(c.written->GetProperties(session.GetRoot()));
        c.spoil(*session.GetRoot());
        CPtr<CAtt> read(static_cast<CAtt*>(c.written->GetRuntimeClass()->CreateObject()));
        ASSERT_TRUE(read);
        const CPtr<CAtt> before(read->Clone());
        EXPECT_FALSE(read->SetProperties(session.GetRoot()));
        EXPECT_TRUE(*read == *before);
    }
}

// Note settings as the oldest schema stored them: type, rule, number format
// and start only. Read over settings that hold later values, those values
// go back to their defaults; a kind the settings do not know is refused
// and leaves them as they were.
TEST(NoteAttsArchive, OldestSchemaReadsItsFieldsAndDefaultsTheRest)
{
    // Builds the bytes for a given type and number format, so one layout serves the good case and
    // both refused ones. The order of the writes is the stored order: two schema numbers, type,
    // rule, format, start.
    const auto oldest = [](BYTE type, BYTE format) {
        return ArchiveBytes([=](CArchive& ar) {
            VCFF::SerializeSchema(ar, 0, 0); // the engine attribute's part
            VCFF::SerializeSchema(ar, 0, 0);
            const CLineAtt rule(90, 0x102030, 20);
            ar << type;
            ar.WriteObject(&rule);
            ar << format << LONG(5);
        });
    };
    // Returns new settings on each call with the later fields filled, so a value left over from
    // before the read can be told from a default, and a refused read can be compared with a
    // second, untouched object.
    const auto held = [] {
        CNoteAtts notes;
        notes.SetCustomFormat(CString(u"(#)"));
        notes.SetRestart(NoteRestart::Page);
        notes.SetPosition(NotePosition::EndOfStory);
        notes.SetInitialGap(120);
        notes.SetInterNoteGap(60);
        notes.SetStyleName(0, CString(u"Mark"));
        notes.SetStyleName(1, CString(u"Body"));
        return notes;
    };

    CNoteAtts read = held();
    EXPECT_EQ(ArchiveLoad(oldest(Note::Endnote, NumberFormat::Format8), [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_EQ(read.GetType(), int(Note::Endnote));
    ASSERT_TRUE(read.GetInitialLine());
    EXPECT_EQ(read.GetInitialLine()->GetWidth(), 90);
    EXPECT_EQ(read.GetNumberFormat(), int(NumberFormat::Format8));
    EXPECT_EQ(read.GetStartNumber(), 5);
    EXPECT_TRUE(read.GetCustomFormat().IsEmpty());
    EXPECT_EQ(read.GetRestart(), int(NoteRestart::Story));
    EXPECT_EQ(read.GetPosition(), int(NotePosition::BottomOfColumn));
    EXPECT_EQ(read.GetInitialGap(), 0);
    EXPECT_EQ(read.GetInterNoteGap(), 0);
    // The default style name depends on the note type just read, so the name Mark set earlier
    // gives way to the default for endnotes.
    EXPECT_EQ(read.GetStyleName(0), CNoteAtts::GetDefaultStyleName(Note::Endnote, 0));

    // The first bytes have an unknown type, 7, and the second a known type with an unknown format,
    // 40. In the second, the type and the rule come before the format that fails, so the settings
    // must not keep what was read up to then.
    for (const QByteArray& refused : {oldest(7, NumberFormat::Decimal), oldest(Note::Footnote, 40)}) {
        CNoteAtts kept = held();
        EXPECT_THROW(ArchiveLoad(refused, [&](CArchive& ar) { kept.Serialize(ar); }), CArchiveException);
        EXPECT_TRUE(kept == held());
    }
}
