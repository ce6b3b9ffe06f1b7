// Parameter declarations and values: look-up along the chain, both stored
// forms with every schema, and the nesting the readers refuse.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicParams.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/DocumentLimits.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "support/RoundTrip.h"

namespace {

// Builds parameter sets in memory, reads others from hand-written archive bytes or property trees,
// and checks them by look-up or by operator==. WithText makes the one-entry set that many cases
// start from, while ArchiveOfSchema lays out the bytes of schemas 0 to 4 for the reading tests.
// Sets are chained with SetFallback, and a look-up walks that chain from the nearest set outwards.
// The last tests cover nesting depth in both stored forms and the separate declaration type, with
// its sort order.
ThemeGraphicParams WithText(const CString& name, const CString& value)
{
    ThemeGraphicParams params;
    params.GetTextMap()[name] = value;
    return params;
}

TEST(ThemeGraphicParamsLookup, TheFirstLevelHoldingTheNameWinsEvenWithAnEmptyValue)
{
    ThemeGraphicParams store = WithText(u"Colour name", u"store");
    ThemeGraphicParams definition = WithText(u"Text", u"Home");
    ThemeGraphicParams object;
    // The chain runs from object to definition to store, so "Text" is found one step up and
    // "Colour name" two steps up.
    definition.SetFallback(store);
    object.SetFallback(definition);

    CString found = u"untouched";
    ASSERT_TRUE(object.LookupText(u"Text", found, true));
    EXPECT_EQ(found, CString(u"Home"));
    ASSERT_TRUE(object.LookupText(u"Colour name", found, true));
    EXPECT_EQ(found, CString(u"store"));

    // An empty text in the nearest set is still an entry. The look-up has to ask whether the key
    // exists, not whether the value is blank, or "Home" would show through here.
    object.GetTextMap()[u"Text"] = CString();
    ASSERT_TRUE(object.LookupText(u"Text", found, true));
    EXPECT_TRUE(found.IsEmpty());

    // Removed again, the definition's shows without any copying.
    object.GetTextMap().GetEntries().erase(u"Text");
    ASSERT_TRUE(object.LookupText(u"Text", found, true));
    EXPECT_EQ(found, CString(u"Home"));

    // A fresh marker text shows whether a failed look-up writes to its output. The first call
    // fails because false keeps it to the object's own map, from which "Text" was just erased; the
    // second searches the whole chain in vain. Neither may touch the marker.
    found = u"untouched";
    EXPECT_FALSE(object.LookupText(u"Text", found, false));
    EXPECT_FALSE(object.LookupText(u"Missing", found, true));
    EXPECT_EQ(found, CString(u"untouched"));
}

TEST(ThemeGraphicParamsLookup, EachKindFollowsItsOwnMap)
{
    ThemeGraphicParams definition;
    // The same name goes into two maps of different kinds, so the failing text look-up below
    // proves that a name held by one kind does not answer for another.
    definition.GetColourMap()[u"Base"] = ThemeGraphicParams::ColourPtr(new VorelGDI::CRGBColour(10, 20, 30));
    definition.GetFillMap()[u"Base"] = ThemeGraphicParams::FillPtr(new VorelGDI::CFillSolid(DWORD(0x405060)));
    ThemeGraphicParams object;
    object.SetFallback(definition);
    ThemeGraphicParams::ColourPtr colour;
    ThemeGraphicParams::FillPtr fill;
    CString text;
    EXPECT_TRUE(object.LookupColour(u"Base", colour, true));
    // This compares pointers, not colour values: the look-up hands out the very object the
    // definition holds.
    EXPECT_EQ(colour, definition.GetColourMap().GetEntries().at(u"Base"));
    EXPECT_TRUE(object.LookupFill(u"Base", fill, true));
    EXPECT_FALSE(object.LookupText(u"Base", text, true));
}

TEST(ThemeGraphicParamsCompare, ACopyIsEqualUntilItsFallbackDiffers)
{
    ThemeGraphicParams params = WithText(u"Text", u"Home");
    params.GetBoolMap()[u"Shown"] = true;
    ThemeGraphicParams copy(params);
    EXPECT_TRUE(copy == params);
    ThemeGraphicParams parent;
    // The parent is empty and no entry changes, yet the two sets stop being equal, because the
    // link itself is part of the comparison.
    copy.SetFallback(parent);
    EXPECT_TRUE(copy != params);
    // Assignment takes the right side's chain; CopyFallback keeps one's own.
    ThemeGraphicParams assigned;
    assigned = copy;
    EXPECT_TRUE(assigned == copy);
    ThemeGraphicParams kept = WithText(u"Text", u"Other");
    kept.CopyFallback(params);
    EXPECT_EQ(kept.GetTextMap().GetFallback(), nullptr);
}

// The archive of one schema as an older writer made it: the maps that
// schema holds, each a count and its entries.
QByteArray ArchiveOfSchema(int schema, const std::vector<std::pair<CString, CString>>& texts)
{
    // Every object written lives until the archive ends: one made in the
    // place of another gone would be written as a reference to it.
    VorelGDI::CRGBColour ink(1, 2, 3);
    VorelGDI::CFillSolid back(DWORD(0x0a0b0c));
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphBool::Bold, true);
    return ArchiveBytes([&](CArchive& ar) {
        // SerializeSchema is given a variable of its own, so the tests on schema further down do
        // not depend on what the call does to its argument.
        int stored = schema;
        VCFF::SerializeSchema(ar, stored);
        // The count is the number of pairs passed in, repeated keys included, which lets a caller
        // write a stream holding the same key twice.
        ar << DWORD(texts.size());
        for (const auto& [key, value] : texts)
            ar << key << value;
        ar << DWORD(1); // colours
        ar << CString(u"Ink");
        ar.WriteObject(&ink);
        // Nothing in the stream names a map, so order alone tells them apart: texts, colours,
        // nested sets, fills, glyph deltas, flags. Schema 2, for example, holds texts, colours, a
        // nested count of zero and one fill, then ends.
        if (schema >= 1)
            ar << DWORD(0); // nested
        if (schema >= 2) {
            ar << DWORD(1);
            ar << CString(u"Back");
            ar.WriteObject(&back);
        }
        if (schema >= 3) {
            ar << DWORD(1);
            ar << CString(u"Bold");
            ar.WriteObject(&delta);
        }
        // The flag is written as 7 instead of 1, so a reader that compared the byte with 1 would
        // fail the test.
        if (schema >= 4) {
            ar << DWORD(1);
            ar << CString(u"Shown") << BYTE(7);
        }
    });
}

TEST(ThemeGraphicParamsArchive, EverySchemaReadsTheMapsItHolds)
{
    struct Case
    {
        int schema;
        bool fills, deltas, flags;
    };
    // Schema 1 adds only the nested map, which is written empty, so its row expects the same as
    // that of schema 0.
    for (const Case& c : {Case{0, false, false, false}, Case{1, false, false, false}, Case{2, true, false, false},
                          Case{3, true, true, false}, Case{4, true, true, true}}) {
        SCOPED_TRACE(c.schema);
        ThemeGraphicParams read;
        EXPECT_EQ(ArchiveLoad(ArchiveOfSchema(c.schema, {{u"Text", u"Home"}}), [&](CArchive& ar) { read.Serialize(ar); }),
                  0);
        CString text;
        EXPECT_TRUE(read.LookupText(u"Text", text, false));
        EXPECT_EQ(text, CString(u"Home"));
        ThemeGraphicParams::ColourPtr ink;
        ASSERT_TRUE(read.LookupColour(u"Ink", ink, false));
        ASSERT_TRUE(ink);
        EXPECT_TRUE(*ink == VorelGDI::CRGBColour(1, 2, 3));
        // Comparing emptiness with the expected flag checks both directions: a stored map must
        // arrive, and one the schema lacks must stay empty.
        EXPECT_EQ(!read.GetFillMap().IsEmpty(), c.fills);
        EXPECT_EQ(!read.GetGlyphAttsDeltaMap().IsEmpty(), c.deltas);
        EXPECT_EQ(!read.GetBoolMap().IsEmpty(), c.flags);
        if (c.flags)
            EXPECT_TRUE(read.GetBoolMap().GetEntries().at(u"Shown")); // any non-zero byte
        // Written again in the current schema, it reads back equal.
        ThemeGraphicParams again;
        ArchiveRoundTrip([&](CArchive& ar) { read.Serialize(ar); }, [&](CArchive& ar) { again.Serialize(ar); });
        EXPECT_TRUE(again == read);
    }
}

TEST(ThemeGraphicParamsArchive, ARepeatedKeyKeepsItsLastValue)
{
    ThemeGraphicParams read;
    // The stream announces two entries under one key. The second overwrites the first, leaving a
    // single entry, whereas the property form keeps the first.
    ArchiveLoad(ArchiveOfSchema(0, {{u"Text", u"first"}, {u"Text", u"last"}}),
                [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetTextMap().GetEntries().size(), 1u);
    EXPECT_EQ(read.GetTextMap().GetEntries().at(u"Text"), CString(u"last"));
}

TEST(ThemeGraphicParamsArchive, ReadingReplacesWhatTheSetHeld)
{
    ThemeGraphicParams read = WithText(u"Old", u"gone");
    // Schema 0 stores no flags at all, so this entry goes away only if the reader also clears the
    // maps that the stream does not mention.
    read.GetBoolMap()[u"Old"] = true;
    ArchiveLoad(ArchiveOfSchema(0, {{u"Text", u"Home"}}), [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_FALSE(read.GetTextMap().GetEntries().count(u"Old"));
    EXPECT_TRUE(read.GetBoolMap().IsEmpty());
}

TEST(ThemeGraphicParamsProperties, EveryKindComesBackAndTheFirstItemOfANameWins)
{
    ThemeGraphicParams params = WithText(u"Text", u"Home");
    params.GetColourMap()[u"Ink"] = ThemeGraphicParams::ColourPtr(new VorelGDI::CRGBColour(9, 8, 7));
    // An entry may hold a null colour. It makes the round trip with the others and counts in the
    // comparison below.
    params.GetColourMap()[u"None"] = nullptr;
    params.GetFillMap()[u"Back"] = ThemeGraphicParams::FillPtr(new VorelGDI::CFillSolid(DWORD(0x112233)));
    params.GetParamsMap()[u"Inner"] = WithText(u"Deep", u"value");
    ThemeGraphicParams::DeltaPtr delta(new Story::CGlyphAttsDelta);
    delta->Add(Story::GlyphBool::Bold, true);
    params.GetGlyphAttsDeltaMap()[u"Bold"] = delta;
    params.GetBoolMap()[u"Shown"] = true;
    const std::unique_ptr<ThemeGraphicParams> read = PropertyRoundTrip<ThemeGraphicParams>(params, false);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == params);

    // Two items of one name, written by hand: the first is kept.
    VCClassPropertySession session(nullptr, false, false);
    IClassProperty* texts = session.GetRoot()->AddChild(u"TextParams");
    for (const char16_t* value : {u"first", u"second"}) {
        // In the property form a map entry is an _item whose _first carries the key and whose
        // _second carries the value, each under _value.
        IClassProperty* item = texts->AddChild(u"_item");
        item->AddChild(u"_first")->SetValue(u"_value", CVariant(CString(u"Text")));
        item->AddChild(u"_second")->SetValue(u"_value", CVariant(CString(value)));
    }
    ThemeGraphicParams twice;
    // The tree holds only the text map; the absence of the other kinds does not make the read
    // fail.
    ASSERT_TRUE(twice.SetProperties(session.GetRoot()));
    EXPECT_EQ(twice.GetTextMap().GetEntries().at(u"Text"), CString(u"first"));
}

// A set nesting sets a great many levels deep, in either form, is refused
// instead of running the stack out; the program's own nesting reads.
TEST(ThemeGraphicParamsNesting, DeeperThanTheReadersLimitIsRefused)
{
    const int limit = int(Kernel::MaxOf(Kernel::DocumentLimit::ThemeGraphicNesting));
    // Builds from the inside out: each pass wraps the set made so far in a new one under "Inner".
    // nested(2) is therefore a set holding a set holding the one with the text, three sets in all.
    const auto nested = [](int depth) {
        ThemeGraphicParams top = WithText(u"Text", u"innermost");
        for (int i = 0; i < depth; ++i) {
            ThemeGraphicParams outer;
            outer.GetParamsMap()[u"Inner"] = top;
            top = outer;
        }
        return top;
    };
    // One wrap fewer than the limit makes exactly limit sets, counting the outermost, and that
    // depth must still read in full.
    const ThemeGraphicParams within = nested(limit - 1);
    ThemeGraphicParams read;
    // Serialize both reads and writes and so is not const; the cast lets the constant set be
    // written.
    EXPECT_EQ(ArchiveLoadCause(ArchiveBytes([&](CArchive& ar) { const_cast<ThemeGraphicParams&>(within).Serialize(ar); }),
                               [&](CArchive& ar) { read.Serialize(ar); }),
              CArchiveException::none);
    EXPECT_TRUE(read == within);

    // Written by hand so that no writer's stack is needed: each level a
    // schema, no texts, no colours and one nested entry.
    const QByteArray deep = ArchiveBytes([](CArchive& ar) {
        for (int i = 0; i < 100000; ++i) {
            // Schema 1 is the lowest with a nested map, so each level stays as short as possible
            // and the next set starts directly after the key.
            int schema = 1;
            VCFF::SerializeSchema(ar, schema);
            ar << DWORD(0) << DWORD(0) << DWORD(1) << CString(u"Inner");
        }
    });
    // The bytes end after the last key with no set behind it, so they could not load at any limit.
    // That is why a particular cause is expected instead of just a failure.
    EXPECT_EQ(ArchiveLoadCause(deep, [&](CArchive& ar) { ThemeGraphicParams().Serialize(ar); }),
              CArchiveException::genericException);

    // The sets are built with limit + 5 wraps, six more than the depth that was accepted above.
    const ThemeGraphicParams over = nested(limit + 5);
    VCClassPropertySession session(nullptr, false, false);
    ASSERT_TRUE(const_cast<ThemeGraphicParams&>(over).GetProperties(session.GetRoot()));
    ThemeGraphicParams fromProperties;
    // Unlike the archive, the property form does not fail on too much depth: the call reports
    // success and the outer levels are kept.
    EXPECT_TRUE(fromProperties.SetProperties(session.GetRoot()));
    // The levels past the limit are left at their default, an empty set.
    const ThemeGraphicParams* level = &fromProperties;
    int depth = 0;
    // Follows the nested entry of each level until a set has none. Had every level been read, the
    // count would come to limit + 5.
    while (!level->GetParamsMap().IsEmpty()) {
        level = &level->GetParamsMap().GetEntries().begin()->second;
        ++depth;
    }
    EXPECT_LT(depth, limit + 5);
    // Only the innermost set carries the text, so an empty text map shows that the walk ended at a
    // level that was cut off.
    EXPECT_TRUE(level->GetTextMap().IsEmpty());
}

TEST(ThemeGraphicParamDeclaration, StoredFormsKeepNameTypeAndHidden)
{
    const ThemeGraphicParam param(u"Button colour", ThemeGraphicParamColour, true);
    const std::unique_ptr<ThemeGraphicParam> viaProperties =
        PropertyRoundTrip<ThemeGraphicParam>(const_cast<ThemeGraphicParam&>(param), false);
    ASSERT_TRUE(viaProperties);
    EXPECT_TRUE(*viaProperties == param);
    const std::unique_ptr<ThemeGraphicParam> viaArchive = ArchiveObjectRoundTrip<ThemeGraphicParam>(param);
    ASSERT_TRUE(viaArchive);
    EXPECT_TRUE(*viaArchive == param);

    // Schema 0 held one more flag, read and dropped.
    ThemeGraphicParam old;
    EXPECT_EQ(ArchiveLoad(ArchiveBytes([](CArchive& ar) {
                              int schema = 0;
                              VCFF::SerializeSchema(ar, schema);
                              ar << CString(u"Text") << LONG(ThemeGraphicParamText) << true << true;
                          }),
                          [&](CArchive& ar) { old.Serialize(ar); }),
              0);
    EXPECT_TRUE(old == ThemeGraphicParam(u"Text", ThemeGraphicParamText, true));

    // An unknown type name reads as None.
    VCClassPropertySession session(nullptr, false, false);
    session.GetRoot()->SetValue(u"Name", CVariant(CString(u"x")));
    session.GetRoot()->SetValue(u"Type", CVariant(CString(u"Sparkle")));
    // The declaration starts out as a fill, so None can only come from reading the unknown name,
    // not from a value left as it was.
    ThemeGraphicParam unknown(u"y", ThemeGraphicParamFill, false);
    unknown.SetProperties(session.GetRoot());
    EXPECT_EQ(unknown.GetType(), int(ThemeGraphicParamNone));
}

TEST(ThemeGraphicParamDeclaration, DeclarationsSortByTypeThenTheTextParameterThenName)
{
    std::vector<ThemeGraphicParam> params = {
        {u"Zeta", ThemeGraphicParamNone, false},      {u"Flag", ThemeGraphicParamBool, false},
        {u"Ink", ThemeGraphicParamColour, false},     {u"Beta", ThemeGraphicParamText, false},
        {u"Text", ThemeGraphicParamText, false},      {u"Back", ThemeGraphicParamFill, false},
        {u"Inner", ThemeGraphicParamParams, false},   {u"Bold", ThemeGraphicParamGlyphAtts, false},
        {u"Alpha", ThemeGraphicParamText, false},
    };
    std::sort(params.begin(), params.end());
    std::vector<CString> names;
    for (const auto& p : params)
        names.push_back(p.GetName());
    // The types come in the order text, glyph attributes, fill, colour, nested set, flag, none,
    // whatever their names: "Bold" stands before "Back". Within the text type "Text" goes first,
    // ahead of "Alpha", and the rest follow by name.
    const std::vector<CString> expected = {u"Text", u"Alpha", u"Beta", u"Bold", u"Back",
                                           u"Ink",  u"Inner", u"Flag", u"Zeta"};
    EXPECT_EQ(names, expected);
    // std::sort needs a strict ordering, in which no element is less than itself. The element
    // tested is "Text", the one with special treatment, where a comparison looking only at the
    // left side's name would break that.
    EXPECT_FALSE(params[0] < params[0]);
}

} // namespace
