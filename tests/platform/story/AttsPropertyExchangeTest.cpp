/*
 * Runs table-driven checks that attributes and glyphs write their properties under the expected
 * names and read them back. Each table row gives a class's keys and factories for a default, a
 * changed and sometimes a third expected object, and CheckExchanges takes the row through writing,
 * reading back and reading an empty tree. The session sets the mode: its second constructor
 * argument makes writing include values equal to their defaults, and its third makes reading fill
 * missing keys with defaults.
 */
#include <gtest/gtest.h>

#include <QVector>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CColorRGBAtt.h"
#include "platform/story/atts/CDropCapAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CLineAtt.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CNoteAtts.h"
#include "platform/story/atts/CTabStopsDelta.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/story/glyphs/CGlyphListNum.h"
#include "platform/story/glyphs/CGlyphMerge.h"

using namespace Story;
using Kernel::CPtr;

namespace {

// One class that lists its properties once for both directions: its keys
// (values and object children), a fresh (default) object and one with every
// field away from its default.
template <typename Base> struct ExchangeCase
{
    const char* name;
    // Must match the written names exactly but in no set order, as both sides are sorted before
    // they are compared. A new property needs its key here and a changed value in makeChanged.
    std::vector<const char16_t*> keys;
    std::function<CPtr<Base>()> makeDefault;
    std::function<CPtr<Base>()> makeChanged;
    // What reading a node without keys onto the changed object gives when
    // the pass does not fill defaults: null where the values stay.
    std::function<CPtr<Base>()> makeUnfilled;
    // Object children are written only when set, also when writing all.
    std::vector<const char16_t*> objectKeys;
};

// Gives a factory and not an object, so each check gets its own instance to read into. T needs a
// default constructor, and what it sets is what the checks take as the defaults.
template <typename T> std::function<CPtr<CAtt>()> Fresh()
{
    return [] { return CPtr<CAtt>(new T); };
}

CPtr<CGlyphAttsDelta> BoldDelta()
{
    CPtr<CGlyphAttsDelta> delta(new CGlyphAttsDelta);
    delta->Add(GlyphInt::Weight, 700);
    return delta;
}

// Sets the note values but not the initial rule. Cases adds the rule for the changed object and
// uses this result as it is for the unfilled one, so the two differ in exactly what a read without
// keys drops. The caller takes ownership of the raw pointer.
CNoteAtts* ChangedNote()
{
    auto* att = new CNoteAtts(Note::Endnote);
    att->SetNumberFormat(NumberFormat::UpperRoman);
    att->SetStartNumber(4);
    att->SetCustomFormat(CString(u"(*)"));
    att->SetRestart(ToRestart(Break::Page));
    att->SetPosition(NotePosition::EndOfStory);
    att->SetInitialGap(2000);
    att->SetInterNoteGap(1000);
    att->SetStyleName(0, CString(u"Mark"));
    att->SetStyleName(1, CString(u"Note"));
    return att;
}

std::vector<ExchangeCase<CAtt>> Cases()
{
    return {
        {"ColorRGB",
         {u"RGB"},
         Fresh<CColorRGBAtt>(),
         [] {
             auto* att = new CColorRGBAtt;
             att->SetRGB(0x123456);
             return CPtr<CAtt>(att);
         },
         nullptr,
         {}},
        {"Line",
         {u"Width", u"RGB", u"Gap", u"Enabled"},
         Fresh<CLineAtt>(),
         [] {
             auto* att = new CLineAtt;
             att->SetWidth(750);
             att->SetRGB(0xFF0000);
             // Negative, so a sign lost on the way shows.
             att->SetGap(-20);
             att->SetEnabled(false);
             return CPtr<CAtt>(att);
         },
         nullptr,
         {}},
        // The hyperlink, the list level and the tab delta read onto a fresh
        // object: a missing key always gives the default.
        {"HyperLink",
         {u"Type", u"Link", u"Target", u"AnchorPage", u"AnchorName", u"Underlined", u"LinkColour", u"VWRName",
          u"VWRHash"},
         Fresh<CHyperLinkAtt>(),
         [] {
             auto* att = new CHyperLinkAtt;
             att->SetType(GlyphHyperLink::Anchor);
             att->SetString(CString(u"page.html"));
             att->SetTargetString(CString(u"_blank"));
             CHyperLinkAtt::Anchor anchor;
             anchor.page = 3;
             anchor.name = CString(u"top");
             att->SetAnchor(anchor);
             att->SetUnderlined(false);
             att->SetUsingHyperLinkColour(false);
             att->SetVWRName(CString(u"shop"));
             att->SetVWRHash(77);
             return CPtr<CAtt>(att);
         },
         Fresh<CHyperLinkAtt>(),
         {}},
        {"ListLevel",
         {u"Type", u"NumberFormat", u"Start", u"Align", u"LeftIndent", u"FirstIndent", u"TabPosition",
          u"NumberGap"},
         Fresh<CListAtt>(),
         [] {
             auto* att = new CListAtt;
             att->SetType(ParaList::Number);
             att->SetNumberFormat(NumberFormat::LowerRoman);
             att->SetStartNumber(3);
             att->SetAlignment(Align::Right);
             att->SetLeftIndent(7200);
             att->SetFirstIndent(-3600);
             att->SetTabPosition(1800);
             att->SetNumberGap(900);
             // The temporary delta ends with this statement, so SetGlyphAttsDelta has to keep its
             // own hold or copy.
             att->SetGlyphAttsDelta(BoldDelta().get());
             return CPtr<CAtt>(att);
         },
         Fresh<CListAtt>(),
         {u"MarkerAtts"}},
        {"TabStopsDelta",
         {u"RemoveAll"},
         Fresh<CTabStopsDelta>(),
         [] {
             auto* att = new CTabStopsDelta;
             // No stop is added or removed, so RemoveAll is the one name expected in the tree.
             att->SetRemoveAll(true);
             return CPtr<CAtt>(att);
         },
         Fresh<CTabStopsDelta>(),
         {}},
        // The drop cap's atts are none when missing.
        {"DropCap",
         {},
         Fresh<CDropCapAtts>(),
         [] { return CPtr<CAtt>(new CDropCapAtts(BoldDelta().get())); },
         Fresh<CDropCapAtts>(),
         {u"Atts"}},
        // The note settings keep their numbers, but a missing rule is none.
        {"NoteAtts",
         {u"Type", u"NumberFormat", u"Start", u"CustomFormat", u"Restart", u"Position", u"InitialGap",
          u"InterNoteGap", u"Style0", u"Style1"},
         Fresh<CNoteAtts>(),
         [] {
             CNoteAtts* att = ChangedNote();
             // A local object: SetInitialLine has to copy it, since att outlives this function.
             CLineAtt rule;
             rule.SetWidth(1500);
             att->SetInitialLine(&rule);
             return CPtr<CAtt>(att);
         },
         [] { return CPtr<CAtt>(ChangedNote()); },
         {u"InitialLine"}},
    };
}

template <typename T> std::function<CPtr<CGlyph>()> FreshGlyph()
{
    return [] { return CPtr<CGlyph>(new T); };
}

// No row names an unfilled object, so these glyphs are expected to keep their values when keys are
// missing and the pass does not fill defaults. None lists object children either.
std::vector<ExchangeCase<CGlyph>> GlyphCases()
{
    return {
        {"Anchor",
         {u"Name", u"ID"},
         FreshGlyph<CGlyphAnchor>(),
         [] { return CPtr<CGlyph>(new CGlyphAnchor(CString(u"top"), 12)); },
         nullptr,
         {}},
        {"Break",
         {u"Type"},
         FreshGlyph<CGlyphBreak>(),
         [] { return CPtr<CGlyph>(new CGlyphBreak(Break::Page)); },
         nullptr,
         {}},
        {"Index",
         {u"Main", u"Sub", u"Reference", u"Bold", u"Italic"},
         FreshGlyph<CGlyphIndex>(),
         [] {
             return CPtr<CGlyph>(
                 new CGlyphIndex(CString(u"fruit"), CString(u"apple"), CString(u"see pears"), true, true));
         },
         nullptr,
         {}},
        {"ListNum",
         {u"Level", u"Marker"},
         FreshGlyph<CGlyphListNum>(),
         [] { return CPtr<CGlyph>(new CGlyphListNum(2, CString(u"iv."))); },
         nullptr,
         {}},
        {"Merge",
         {u"Field", u"Format"},
         FreshGlyph<CGlyphMerge>(),
         [] { return CPtr<CGlyph>(new CGlyphMerge(CString(u"City"), CString(u"upper"))); },
         nullptr,
         {}},
    };
}

// The value and child names written, sorted.
template <typename Base> std::vector<std::string> Written(Base& object, bool writesAll)
{
    VCClassPropertySession session(nullptr, writesAll, false);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
    EXPECT_TRUE(object.GetProperties(session.GetRoot()));
    QVector<CString> names, children;
    session.GetRoot()->GetValueNames(names);
    session.GetRoot()->GetChildNames(children);
    std::vector<std::string> out;
    // Children count as names too, which is how an object property such as MarkerAtts shows up
    // beside the plain values.
    for (const CString& n : names + children)
        out.push_back(n.ToQString().toStdString());
    std::sort(out.begin(), out.end());
    return out;
}

// Turns the expected keys into the same kind of sorted strings that Written returns. With more
// given, as for a changed list level, MarkerAtts joins the 8 value keys to make 9.
std::vector<std::string> Sorted(std::vector<const char16_t*> keys,
                                const std::vector<const char16_t*>& more = {})
{
    keys.insert(keys.end(), more.begin(), more.end());
    std::vector<std::string> out;
    for (const char16_t* k : keys)
        out.push_back(QString::fromUtf16(k).toStdString());
    std::sort(out.begin(), out.end());
    return out;
}

// Needs each row's changed object to differ from the default in every key: a field still at its
// default would be left out of the tree and the name comparison would fail. A failed ASSERT ends
// the whole function, so the rows after it are not run.
template <typename Base> void CheckExchanges(const std::vector<ExchangeCase<Base>>& cases)
{
    for (const ExchangeCase<Base>& c : cases) {
        SCOPED_TRACE(c.name);
        CPtr<Base> defaults = c.makeDefault(), changed = c.makeChanged();
        EXPECT_TRUE(Written(*defaults, false).empty()) << "values equal to their defaults are left out";
        EXPECT_EQ(Written(*defaults, true), Sorted(c.keys)) << "writing all values writes every key";
        EXPECT_EQ(Written(*changed, false), Sorted(c.keys, c.objectKeys)) << "every changed field is written";

        // What is written reads back equal, from a default object.
        VCClassPropertySession write(nullptr, false, false);
        ASSERT_TRUE(changed->GetProperties(write.GetRoot()));
        // Starting from defaults, the object can equal changed only if the changed fields were
        // really written and read.
        CPtr<Base> read = c.makeDefault();
        ASSERT_TRUE(read->SetProperties(write.GetRoot()));
        EXPECT_TRUE(*read == *changed);

        // Every key missing: the defaults when the pass fills them, else
        // what the class keeps.
        for (bool fills : {true, false}) {
            SCOPED_TRACE(fills ? "fills defaults" : "leaves values");
            VCClassPropertySession empty(nullptr, false, fills);
            // A separate changed object, because the read alters it while changed must stay as the
            // expected value.
            CPtr<Base> target = c.makeChanged();
            ASSERT_TRUE(target->SetProperties(empty.GetRoot()));
            // Filling gives the defaults for every row. Without it, makeUnfilled decides if the
            // row has one, and otherwise nothing changes: a Line keeps width 750, while a
            // HyperLink goes back to its default because its row says so.
            CPtr<Base> expected = fills ? defaults : c.makeUnfilled ? c.makeUnfilled() : changed;
            EXPECT_TRUE(*target == *expected);
        }
    }
}

} // namespace

TEST(AttsPropertyExchange, EachListServesBothDirectionsWithOneKeyAndDefault)
{
    CheckExchanges(Cases());
}

TEST(AttsPropertyExchange, EachGlyphKindListsItsKeysOnce)
{
    CheckExchanges(GlyphCases());
}
