/*
 * Exercises the text attributes for colour, fill, line style, transparency and rule: their values,
 * equality, hashes and scaling, and their two stored forms, binary archive and property tree.
 * Archives in old layouts are written by hand, field by field, to show that earlier schemas still
 * load. FormCases supplies one list of samples to both the round-trip test and the truncation
 * test, so a sample added there is covered by both. The last tests pin the property keys and what
 * a reader does with names or objects it can't use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/FillAtt.h"
#include "model/text/attributes/LineAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/colour/ColourIntPairs.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/atts/CColorRGBAtt.h"
#include "support/PropertyTable.h"
#include "support/RoundTrip.h"

using namespace VorelGDI;

namespace {

// The two stops sit at positions 0 and 10000. Colours carry red in the low byte: 0x0000FF is red
// and 0xFF0000 is blue.
CFillLinear Gradient(DWORD from, DWORD to)
{
    ColourIntPairs pairs;
    pairs.Add(0, CRGBColour(from));
    pairs.Add(10000, CRGBColour(to));
    return CFillLinear(pairs);
}

template <typename T> Kernel::CPtr<T> Shared(T* att)
{
    return Kernel::CPtr<T>(att);
}

} // namespace

TEST(ColourAttTest, TheColourFollowsTheFillAndOnlyTheFillCompares)
{
    // Neither stop is black, yet the colour comes out as 0 and is named Black: a gradient has no
    // single colour, so the attribute answers with black rather than with its first stop.
    const CFillLinear gradient = Gradient(0x0000FF, 0xFF0000);
    auto fromGradient = Shared(new ColourAtt(gradient));
    EXPECT_EQ(fromGradient->GetRGB(), 0u);
    EXPECT_EQ(fromGradient->GetColour()->GetName(), CString(u"Black"));
    EXPECT_TRUE(*fromGradient == ColourAtt(gradient));
    EXPECT_EQ(fromGradient->GetHash(), ColourAtt(gradient).GetHash());
    EXPECT_FALSE(*fromGradient == ColourAtt(Gradient(0x0000FF, 0x00FF00)));
    // A plain colour word of the same value is another class, so unequal.
    EXPECT_FALSE(ColourAtt(CRGBColour(0)) == Story::CColorRGBAtt(0));

    auto red = Shared(new ColourAtt(CRGBColour(0x0000FF, CString(u"Red"))));
    EXPECT_EQ(red->GetRGB(), 0x0000FFu);
    EXPECT_EQ(dynamic_cast<const CFillSolid*>(red->GetFill())->GetColour().GetRGB(), 0x0000FFu);

    // Setting an RGB value replaces the whole fill: the gradient becomes a solid one, and the name
    // Black goes, since a bare number brings no name.
    auto changed = Shared(fromGradient->Clone());
    EXPECT_EQ(changed->SetRGB(0x00FF00), 0u);
    EXPECT_EQ(changed->GetRGB(), 0x00FF00u);
    ASSERT_TRUE(changed->GetFill());
    EXPECT_EQ(changed->GetFill()->GetKind(), CFill::Kind::Solid);
    EXPECT_TRUE(changed->GetColour()->GetName().IsEmpty());
}

TEST(ColourAttTest, DefaultsAreSharedAndTheRgbColourOfAnyAttribute)
{
    // Comparing the pointers, not the values, shows that GetDefault() hands out one shared
    // instance. Code that gets a default must therefore not change it in place.
    EXPECT_EQ(ColourAtt::GetDefault().get(), ColourAtt::GetDefault().get());
    EXPECT_EQ(ColourAtt::GetDefault()->GetColour()->GetName(), CString(u"Black"));
    EXPECT_EQ(LineStyleAtt::GetDefault().get(), LineStyleAtt::GetDefault().get());
    EXPECT_TRUE(LineStyleAtt::GetDefault()->GetLineStyle()->IsNone());
    EXPECT_EQ(TransparencyAtt::GetDefault()->GetTransparency()->GetKind(), CFill::Kind::TransparencyNone);

    // GetAttRGBColour hands over a colour the caller owns, hence the unique_ptr. It keeps the name
    // if there is one, gives an unnamed colour for an engine colour word, and returns null for an
    // attribute that isn't a colour, such as FillAtt.
    std::unique_ptr<CColour> named(GetAttRGBColour(ColourAtt::GetDefault().get()));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->GetName(), CString(u"Black"));
    auto plain = Shared(new Story::CColorRGBAtt(0x123456));
    std::unique_ptr<CColour> word(GetAttRGBColour(plain.get()));
    ASSERT_TRUE(word);
    EXPECT_EQ(word->GetRGB(), 0x123456u);
    EXPECT_TRUE(word->GetName().IsEmpty());
    auto fill = Shared(new FillAtt());
    EXPECT_EQ(GetAttRGBColour(fill.get()), nullptr);
}

// IsScalable answers false for solid fills, empty fills and lines of no width, and true for
// gradients and for a line of width 2000. A flat transparency answers true as well, although it is
// neither.
TEST(TextAttTest, OnlyGradientsAndVisibleScalingLinesScale)
{
    struct Case
    {
        const char* name;
        std::function<Story::CAtt*()> make;
        bool scalable;
    };
    const Case cases[] = {
        {"solid colour", [] { return new ColourAtt(CRGBColour(0xFF)); }, false},
        {"no-fill colour", [] { return new ColourAtt(CFillNone()); }, false},
        {"gradient colour", [] { return new ColourAtt(Gradient(0, 0xFF)); }, true},
        {"solid fill", [] { return new FillAtt(); }, false},
        {"gradient fill", [] { return new FillAtt(Gradient(0, 0xFF)); }, true},
        {"no line", [] { return new LineStyleAtt(); }, false},
        {"zero-width line", [] { return new LineStyleAtt(CLineStyleSolid(0)); }, false},
        {"line", [] { return new LineStyleAtt(CLineStyleSolid(2000)); }, true},
        {"no transparency", [] { return new TransparencyAtt(); }, false},
        {"flat transparency", [] { return new TransparencyAtt(CTransparencyFlat(128)); }, true},
        {"default rule", [] { return new LineAtt(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Kernel::CPtr<Story::CAtt> att(c.make());
        EXPECT_EQ(att->IsScalable(2.0, 2.0), c.scalable);
        // MakeScaled must return an attribute of the same class even when IsScalable said false,
        // so callers can scale without asking first.
        const Kernel::CPtr<Story::CAtt> scaled = att->MakeScaled(2.0, 2.0);
        ASSERT_TRUE(scaled);
        EXPECT_EQ(scaled->GetRuntimeClass(), att->GetRuntimeClass());
    }
    // Uneven factors: 2000 becomes 4000, so the width takes the factor 2.0 and neither 3.0, which
    // would give 6000, nor the mean, which would give 5000.
    const Kernel::CPtr<Story::CAtt> thick = LineStyleAtt(CLineStyleSolid(2000)).MakeScaled(2.0, 3.0);
    EXPECT_EQ(dynamic_cast<const LineStyleAtt&>(*thick).GetLineStyle()->GetWidth(), 4000);
}

// A rule shows only if it is enabled and has a line. A new one is enabled but has no line, so its
// height is 0; SetEnabled(true) is what supplies the line, of width 100, even though the enabled
// flag was set already.
TEST(LineAttTest, SwitchingOnARuleWithoutLineGivesItAThinLine)
{
    auto rule = Shared(new LineAtt());
    EXPECT_TRUE(rule->IsEnabled());
    EXPECT_FALSE(rule->IsShown());
    EXPECT_EQ(rule->GetRuleHeight(), 0);
    EXPECT_EQ(rule->GetIndentType(), LineAtt::Indent);
    // Both gaps count towards the height once the line shows: 100 for the line, 30 for the gap and
    // 7 for the gap to the next make 137.
    rule->SetGap(30);
    rule->SetGapToNext(7);
    rule->SetEnabled(true);
    ASSERT_TRUE(rule->GetLineStyle());
    EXPECT_FALSE(rule->GetLineStyle()->IsNone());
    EXPECT_EQ(rule->GetLineStyle()->GetWidth(), 100);
    EXPECT_TRUE(rule->IsShown());
    EXPECT_EQ(rule->GetRuleHeight(), 137);
    // The true sum would be 2147483647 + 30 + 100, beyond a 32-bit int. The height has to stop at
    // the largest int instead of wrapping to a negative value.
    rule->SetGapToNext(2147483647);
    EXPECT_EQ(rule->GetRuleHeight(), 2147483647) << "held in range";
    rule->SetEnabled(false);
    EXPECT_FALSE(rule->IsShown());
    EXPECT_EQ(rule->GetRuleHeight(), 0);
}

// Each entry changes one field of a fresh clone to a value that base doesn't have, so a field left
// out of operator== fails under its own index. A field added to LineAtt needs an entry here.
TEST(LineAttTest, EveryFieldTakesPartInEqualityAndTheFillNotInTheHash)
{
    const CLineStyleSolid line(500);
    const CFillSolid black(0);
    const LineAtt base(&line, &black, 1, 2, LineAtt::Text, 3, 4);
    EXPECT_EQ(base.GetLength(), 0);
    EXPECT_TRUE(base.IsEnabled());
    const std::function<void(LineAtt&)> changes[] = {
        [](LineAtt& a) { a.SetLeftIndent(9); },
        [](LineAtt& a) { a.SetRightIndent(9); },
        [](LineAtt& a) { a.SetLength(9); },
        [](LineAtt& a) { a.SetGap(9); },
        [](LineAtt& a) { a.SetGapToNext(9); },
        [](LineAtt& a) { a.SetIndentType(LineAtt::Column); },
        [](LineAtt& a) { a.SetEnabled(false); },
        [](LineAtt& a) { a.SetLineStyle(&CLineStyle::GetNull()); },
        [](LineAtt& a) { a.SetLineFill(nullptr); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        auto other = Shared(base.Clone());
        EXPECT_TRUE(*other == base);
        EXPECT_EQ(other->GetHash(), base.GetHash());
        changes[i](*other);
        EXPECT_FALSE(*other == base);
    }
    // Unequal attributes may share a hash; only equal ones must. Leaving the fill out can cost a
    // few more collisions but breaks no lookup.
    auto red = Shared(base.Clone());
    const CFillSolid redFill(0xFF);
    red->SetLineFill(&redFill);
    EXPECT_EQ(red->GetHash(), base.GetHash());
}

namespace {

// A rule as an older program stored it: schema, the engine part, the
// line style and fill, and the fields each schema had.
QByteArray OldRuleBytes(int schema)
{
    // The reader takes fields by position, so the order here is the format: 11 and 12 are the
    // indents, 13 the gap, 14 the length with the enabled flag, then the indent type, then 15 for
    // the gap to the next. Each schema adds to the end. Schema 2, for example, stops after the
    // flag.
    return ArchiveBytes([schema](CArchive& ar) {
        int stored = schema;
        VCFF::SerializeSchema(ar, stored);
        Story::CLineAtt().Serialize(ar);
        CLineStyleSolid line(300);
        CFillSolid fill(0xFF);
        ar.WriteObject(&line);
        ar.WriteObject(&fill);
        ar << LONG(11) << LONG(12);
        if (schema >= 1)
            ar << LONG(13);
        if (schema >= 2)
            ar << LONG(14) << false;
        if (schema >= 3)
            ar << BYTE(LineAtt::Text);
        if (schema >= 4)
            ar << LONG(15);
    });
}

} // namespace

TEST(LineAttTest, OlderSchemasReadTheirFieldsAndDefaultTheRest)
{
    struct Case
    {
        int schema;
        int gap, length;
        bool enabled;
        int indentType, gapToNext;
    };
    // The values that appear are those OldRuleBytes wrote; the rest are defaults. Below schema 3
    // the indent type must come out as Column, although a new LineAtt starts with Indent, so the
    // reader has to set it rather than leave it.
    const Case cases[] = {
        {0, 0, 0, true, LineAtt::Column, 0},    {1, 13, 0, true, LineAtt::Column, 0},
        {2, 13, 14, false, LineAtt::Column, 0}, {3, 13, 14, false, LineAtt::Text, 0},
        {4, 13, 14, false, LineAtt::Text, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        auto rule = Shared(new LineAtt());
        EXPECT_EQ(ArchiveLoad(OldRuleBytes(c.schema), [&](CArchive& ar) { rule->Serialize(ar); }), 0);
        EXPECT_EQ(rule->GetLineStyle()->GetWidth(), 300);
        EXPECT_EQ(dynamic_cast<const CFillSolid*>(rule->GetLineFill())->GetColour().GetRGB(), 0xFFu);
        EXPECT_EQ(rule->GetLeftIndent(), 11);
        EXPECT_EQ(rule->GetRightIndent(), 12);
        EXPECT_EQ(rule->GetGap(), c.gap);
        EXPECT_EQ(rule->GetLength(), c.length);
        EXPECT_EQ(rule->IsEnabled(), c.enabled);
        EXPECT_EQ(rule->GetIndentType(), c.indentType);
        EXPECT_EQ(rule->GetGapToNext(), c.gapToNext);
    }
}

TEST(ColourAttTest, SchemaZeroStoredAColourThatBecomesASolidFill)
{
    // Schema 0 held a bare colour object where a fill is kept now. Loading wraps it in a solid
    // fill and must carry the name across along with the value.
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        VCFF::SerializeSchema(ar, 0, 0);
        VCFF::SerializeSchema(ar, 0, 0); // the engine attribute's part
        CRGBColour blue(0xFF0000, CString(u"Blue"));
        ar.WriteObject(&blue);
    });
    auto colour = Shared(new ColourAtt());
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { colour->Serialize(ar); }), 0);
    EXPECT_EQ(colour->GetRGB(), 0xFF0000u);
    EXPECT_EQ(colour->GetColour()->GetName(), CString(u"Blue"));
    ASSERT_TRUE(colour->GetFill());
    EXPECT_EQ(colour->GetFill()->GetKind(), CFill::Kind::Solid);
}

namespace {

struct FormCase
{
    const char* name;
    std::function<Story::CAtt*()> make;
};

std::vector<FormCase> FormCases()
{
    return {
        {"gradient colour", [] { return new ColourAtt(Gradient(0x10, 0x20)); }},
        {"named colour", [] { return new ColourAtt(CRGBColour(0xFF, CString(u"Red"))); }},
        {"fill", [] { return new FillAtt(Gradient(0x30, 0x40)); }},
        {"line style", [] { return new LineStyleAtt(CLineStyleSolid(1500)); }},
        {"transparency", [] { return new TransparencyAtt(CTransparencyFlat(100)); }},
        {"no transparency", [] { return new TransparencyAtt(); }},
        {"rule",
         [] {
             const CLineStyleSolid line(700);
             const CFillSolid fill(0x00FF00);
             auto* rule = new LineAtt(&line, &fill, -5, 6, LineAtt::Text, 7, 8);
             rule->SetLength(72000);
             rule->SetEnabled(false);
             return rule;
         }},
        {"default rule", [] { return new LineAtt(); }},
    };
}

} // namespace

TEST(TextAttFormsTest, EveryAttributeComesBackEqualFromBothForms)
{
    for (const FormCase& c : FormCases()) {
        SCOPED_TRACE(c.name);
        const Kernel::CPtr<Story::CAtt> att(c.make());
        std::unique_ptr<Story::CAtt> archived = ArchiveObjectRoundTrip<Story::CAtt>(*att);
        ASSERT_TRUE(archived);
        EXPECT_TRUE(*archived == *att);
        for (bool writesAll : {false, true}) {
            std::unique_ptr<Story::CAtt> read = PropertyRoundTrip<Story::CAtt>(*att, writesAll);
            ASSERT_TRUE(read);
            EXPECT_TRUE(*read == *att);
        }
    }
    // The loop relies on operator== alone, so the colour's name is checked directly here.
    const auto colour = Shared(new ColourAtt(CRGBColour(0xFF, CString(u"Red"))));
    const auto back = ArchiveObjectRoundTrip<ColourAtt>(*colour);
    EXPECT_EQ(back->GetColour()->GetName(), CString(u"Red"));
}

TEST(TextAttFormsTest, TruncatedArchivesThrowAndLeaveTheAttributeAsItWas)
{
    for (const FormCase& c : FormCases()) {
        SCOPED_TRACE(c.name);
        const Kernel::CPtr<Story::CAtt> att(c.make());
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { att->Serialize(ar); });
        // Tries every cut from an empty archive up to one byte short of the whole; the full length
        // is left out because it would load. Each cut must raise an archive exception, and the
        // target must still equal the sample.
        for (qsizetype size = 0; size < bytes.size(); ++size) {
            SCOPED_TRACE(size);
            const Kernel::CPtr<Story::CAtt> target(c.make());
            EXPECT_NE(ArchiveLoadCause(bytes.left(size), [&](CArchive& ar) { target->Serialize(ar); }),
                      CArchiveException::none);
            EXPECT_TRUE(*target == *att);
        }
    }
}

TEST(TextAttFormsTest, AWrongKindOfObjectIsRefused)
{
    // A fill where the transparency belongs.
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        VCFF::SerializeSchema(ar, 0, 0);
        VCFF::SerializeSchema(ar, 0, 0); // the engine attribute's part
        CFillSolid fill(0xFF);
        ar.WriteObject(&fill);
    });
    // The bytes have the layout of a transparency attribute, two schemas and then an object, so
    // only the object's class is wrong. The load must fail with badClass, and the attribute keeps
    // the transparency it had.
    auto transparency = Shared(new TransparencyAtt());
    EXPECT_EQ(ArchiveLoadCause(bytes, [&](CArchive& ar) { transparency->Serialize(ar); }),
              CArchiveException::badClass);
    EXPECT_EQ(transparency->GetTransparency()->GetKind(), CFill::Kind::TransparencyNone);
}

TEST(TextAttPropertiesTest, KeysAndDefaults)
{
    // Each row ties a key to a change of the one field it stores. GapToNext and Transparency begin
    // with a capital and the others don't; stored data depends on that spelling, so the case must
    // not be tidied.
    const std::vector<PropertyRow> rows = {
        MakePropertyRow<LineAtt>(
            "leftIndent", u"leftIndent", [](LineAtt& a) { a.SetLeftIndent(5); }, true),
        MakePropertyRow<LineAtt>(
            "rightIndent", u"rightIndent", [](LineAtt& a) { a.SetRightIndent(5); }, true),
        MakePropertyRow<LineAtt>(
            "gap", u"gap", [](LineAtt& a) { a.SetGap(5); }, true),
        MakePropertyRow<LineAtt>(
            "length", u"length", [](LineAtt& a) { a.SetLength(5); }, true),
        MakePropertyRow<LineAtt>(
            "enabled", u"enabled", [](LineAtt& a) { a.SetEnabled(false); }, true),
        MakePropertyRow<LineAtt>(
            "GapToNext", u"GapToNext", [](LineAtt& a) { a.SetGapToNext(5); }, true),
        MakePropertyRowFrom<LineAtt>(
            "indentType", u"indentType",
            [] {
                auto rule = std::make_unique<LineAtt>();
                rule->SetIndentType(LineAtt::Column);
                return rule;
            },
            [](LineAtt& a) { a.SetIndentType(LineAtt::Text); }, true),
        MakePropertyRow<TransparencyAtt>(
            "Transparency", u"Transparency",
            [](TransparencyAtt& a) {
                const CTransparencyFlat flat(10);
                a.SetTransparency(&flat);
            },
            true),
    };
    CheckPropertyRows(rows);
}

TEST(TextAttPropertiesTest, UnknownNamesAndWrongObjectsKeepSafeValues)
{
    // An indent type that is none of the three names reads as "Column".
    auto rule = Shared(new LineAtt());
    PropertyWritten written(*rule, true);
    // The rule holds Indent at this point, so ending with Column shows that the reader falls back
    // to a fixed value and doesn't just keep the one it had.
    written.Root().SetValue(CString(u"indentType"), CVariant(CString(u"Sideways")));
    ASSERT_TRUE(PropertyReread(written, false).Into(*rule));
    EXPECT_EQ(rule->GetIndentType(), LineAtt::Column);

    // A rule's objects stay when their keys are missing.
    const CLineStyleSolid line(300);
    const CFillSolid red(0xFF);
    auto coloured = Shared(new LineAtt(&line, &red, 0, 0, LineAtt::Column, 0, 0));
    PropertyWritten none(*Shared(new LineAtt(nullptr, nullptr, 0, 0, LineAtt::Column, 0, 0)));
    for (bool fillsDefaults : {false, true}) {
        ASSERT_TRUE(PropertyReread(none, fillsDefaults).Into(*coloured));
        EXPECT_EQ(coloured->GetLineStyle()->GetWidth(), 300);
        ASSERT_TRUE(coloured->GetLineFill());
    }

    // A fill under "lineStyle" leaves the style held.
    auto outline = Shared(new LineStyleAtt(CLineStyleSolid(900)));
    // Builds the property tree by hand and sends it through XML, so the wrong object arrives as
    // stored data would. SetProperties still returns true: an object of the wrong class is passed
    // over, not treated as a failed read.
    VCClassPropertySession session(nullptr, false, false);
    CFillSolid fill(0xFF);
    session.GetRoot()->AddChild(CString(u"lineStyle"))->PutObject("CFillSolid", &fill);
    VCClassPropertySession reread(nullptr, false, false);
    VCPropertyXml::Read(VCPropertyXml::Write(*session.GetRoot()), *reread.GetRoot());
    EXPECT_TRUE(outline->SetProperties(reread.GetRoot()));
    EXPECT_EQ(outline->GetLineStyle()->GetWidth(), 900);
}
