// The colour, fill and text rules: what reaches the labelled parts, the
// tint and shade arithmetic, the declarations offered and the first schema.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ThemeGraphicTestDocument.h"
#include "model/themegraphics/ThemeGraphicObjectSearch.h"
#include "model/themegraphics/ThemeGraphicRuleApplyGlyphAttsDelta.h"
#include "model/themegraphics/ThemeGraphicRuleChangeColour.h"
#include "model/themegraphics/ThemeGraphicRuleFill.h"
#include "model/themegraphics/ThemeGraphicRuleList.h"
#include "model/themegraphics/ThemeGraphicRuleSetText.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "support/RoundTrip.h"

namespace {

// A positive shade covers that percentage of the way from the tint to 100, a negative one of the
// way to -100. So 50 with 50 gives 50 + 50 * 50 / 100 = 75, and 50 with -50 gives 50 - 150 * 50 /
// 100 = -25. The division drops the fraction: 33 with -1 is 33 - 1.33, which gives 32.
TEST(ThemeGraphicColourRules, TintsMoveTowardTheEndOfTheirShade)
{
    struct Case
    {
        int tint, shade, expected;
    };
    for (const Case& c : {Case{50, 50, 75}, Case{50, -50, -25}, Case{0, 30, 30}, Case{-40, 50, 30},
                          Case{33, -1, 32}, Case{100, -100, -100}}) {
        // Joins both inputs into one number for the trace: tint 50 with shade -50 shows as 49950.
        SCOPED_TRACE(c.tint * 1000 + c.shade);
        EXPECT_EQ(ThemeGraphicRuleChangeColour::ComposeTint(c.tint, c.shade), c.expected);
    }
}

// An instance holding two parts labelled "Body" and a picture-less other.
struct Painted
{
    Painted()
    {
        definition.reset(new ThemeGraphic);
        definition->AppendChild(MakePart(u"Body", RECT{0, 0, 100, 50}));
        object = std::make_unique<ThemeGraphicObject>(definition.get(), false);
        for (int i = 0; i < 2; ++i)
            object->AppendChild(MakePart(u"Body", RECT{0, 0, 100, 50}));
        // The part with another label is the control: a rule for "Body" must leave it alone.
        object->AppendChild(MakePart(u"Other", RECT{0, 0, 10, 10}));
    }
    std::vector<DrawObject*> Parts(const CString& label)
    {
        std::vector<DrawObject*> found;
        ThemeGraphicObjectSearch::FindObjectsByName(found, object.get(), label, true);
        return found;
    }

    // Declared before the instance, so it is destroyed after it; the instance was constructed with
    // a pointer to it.
    std::unique_ptr<ThemeGraphic> definition;
    std::unique_ptr<ThemeGraphicObject> object;
};

// Gives null when the part has no fill or one of another kind, so callers check the result before
// reading a colour.
const VorelGDI::CFillSolid* SolidOf(const DrawObject* part)
{
    return dynamic_cast<const VorelGDI::CFillSolid*>(part->GetBrushFill());
}

TEST(ThemeGraphicColourRules, ANamedColourFillsEveryLabelledPartShadedAsAsked)
{
    for (const int shade : {0, 50}) {
        SCOPED_TRACE(shade);
        Painted tg;
        auto* red = new VorelGDI::CRGBColour(255, 0, 0);
        // The map's pointer owns the colour. The raw pointer stays for the comparisons below and
        // is good as long as the map holds the colour.
        tg.definition->GetOwnParams().GetColourMap()[u"Base"] = ThemeGraphicParams::ColourPtr(red);
        // The map is filled first, then GetParams is called, and only then is the rule applied.
        // The result is not needed here; the gradient test below keeps the same order.
        tg.object->GetParams();
        // The first name and shade are for the fill, the second pair for the line, which is left
        // unset.
        ThemeGraphicRuleChangeColour(u"Body", u"Base", shade, CString(), 0).Apply(tg.object.get());
        for (DrawObject* part : tg.Parts(u"Body")) {
            const VorelGDI::CFillSolid* solid = SolidOf(part);
            ASSERT_TRUE(solid);
            EXPECT_EQ(solid->GetColour().GetRGB(), red->GetRGB());
            // The base colour has tint 0, so a shade of 50 gives 0 + 100 * 50 / 100 = 50.
            EXPECT_EQ(solid->GetColour().GetTint(), shade == 0 ? 0 : 50);
        }
        // Several parts draw on one parameter, so the shade must go into a copy. Tinting the
        // shared colour would shade it again for each further part.
        EXPECT_EQ(red->GetTint(), 0); // the parameter's own colour
        // The first half guards against a null result: a part without a solid fill also passes.
        EXPECT_FALSE(SolidOf(tg.Parts(u"Other")[0]) && SolidOf(tg.Parts(u"Other")[0])->GetColour() == *red);
    }
}

TEST(ThemeGraphicColourRules, WithoutANameTheShadeGoesIntoWhatEachPartHas)
{
    Painted tg;
    std::vector<DrawObject*> body = tg.Parts(u"Body");
    VorelGDI::CRGBColour blue(0, 0, 255);
    blue.SetTint(50);
    const VorelGDI::CFillSolid solid(blue);
    body[0]->SetBrushFill(&solid);
    VorelGDI::CFillLinear gradient;
    // The starting shade of 10 tells replacing from composing: composed with -20 it would become
    // 10 - 110 * 20 / 100 = -12, while the test expects plain -20.
    gradient.SetShade(10);
    body[1]->SetBrushFill(&gradient);
    ThemeGraphicRuleChangeColour rule(u"Body", CString(), -20, CString(), 0);
    rule.Apply(tg.object.get());
    ASSERT_TRUE(SolidOf(body[0]));
    // The tint of 50 lies 150 above -100, and 20 percent of that is 30, so the result is 20.
    EXPECT_EQ(SolidOf(body[0])->GetColour().GetTint(), 50 + (150 * -20) / 100);
    // A fill that is not solid takes the shade itself.
    EXPECT_EQ(body[1]->GetBrushFill()->GetShade(), -20);
}

TEST(ThemeGraphicColourRules, TheTextPartAloneChangesNothing)
{
    Painted tg;
    // The rule is set up through its property keys, with only the text shade given and no shade
    // for fill or line.
    VCClassPropertySession session(nullptr, false, false);
    session.GetRoot()->SetValue(u"Text", CVariant(true));
    session.GetRoot()->SetValue(u"Object", CVariant(CString(u"Body")));
    session.GetRoot()->SetValue(u"ShadeText", CVariant(40));
    ThemeGraphicRuleChangeColour rule;
    ASSERT_TRUE(rule.SetProperties(session.GetRoot()));
    const std::vector<DrawObject*> body = tg.Parts(u"Body");
    const VorelGDI::CFill* before = body[0]->GetBrushFill();
    rule.Apply(tg.object.get());
    // Compares pointers, not values: the rule may not even replace the fill by an equal one.
    EXPECT_EQ(body[0]->GetBrushFill(), before);
    EXPECT_FALSE(rule.DependsOnMouseState(true));
}

TEST(ThemeGraphicFillRule, AGradientKeepsThePartsHandlesOfItsKindAndFitsOthers)
{
    Painted tg;
    std::vector<DrawObject*> body = tg.Parts(u"Body");
    VorelGDI::CFillLinear own;
    // These handles differ from what fitting to the part's box would give, so the test can see
    // that they are kept.
    own.SetControls({CPoint(5, 5), CPoint(60, 40)});
    body[0]->SetBrushFill(&own);
    const VorelGDI::CFillSolid plain(DWORD(0x00ff00));
    // A solid fill has no gradient handles to pass on, so this part must get handles fitted to its
    // own box.
    body[1]->SetBrushFill(&plain);
    tg.definition->GetOwnParams().GetFillMap()[u"Sky"] = ThemeGraphicParams::FillPtr(new VorelGDI::CFillLinear);
    tg.object->GetParams();
    ThemeGraphicRuleFill(u"Body", u"Sky", 0).Apply(tg.object.get());
    ASSERT_TRUE(dynamic_cast<const VorelGDI::CFillLinear*>(body[0]->GetBrushFill()));
    EXPECT_EQ(body[0]->GetBrushFill()->GetControls(), (std::vector<CPoint>{CPoint(5, 5), CPoint(60, 40)}));
    ASSERT_TRUE(dynamic_cast<const VorelGDI::CFillLinear*>(body[1]->GetBrushFill()));
    // The expected handles are worked out from the part's bounding box by the gradient's own
    // method, so the test holds no fixed points.
    VorelGDI::CFillLinear fitted;
    fitted.SetDefaultControls(body[1]->GetBBox(false));
    EXPECT_EQ(body[1]->GetBrushFill()->GetControls(), fitted.GetControls());
}

TEST(ThemeGraphicFillRule, WithoutAValueTheShadeIsComposedIntoEachFill)
{
    Painted tg;
    std::vector<DrawObject*> body = tg.Parts(u"Body");
    VorelGDI::CFillSolid shaded(DWORD(0x0000ff));
    shaded.SetShade(20);
    body[0]->SetBrushFill(&shaded);
    // No fill is stored under "Missing", so the rule falls back to shading what the part already
    // has: 20 + 80 * 30 / 100 = 44.
    ThemeGraphicRuleFill(u"Body", u"Missing", 30).Apply(tg.object.get());
    EXPECT_EQ(body[0]->GetBrushFill()->GetShade(), 20 + (80 * 30) / 100);
}

TEST(ThemeGraphicTextRules, DeclareOnlyWhenTheDrawingHasTheirPart)
{
    ThemeGraphic definition;
    // "Caption" is the only label in the drawing, so the rule for "Missing" must not declare its
    // "Bold" parameter.
    definition.AppendChild(MakePart(u"Caption", RECT{0, 0, 10, 10}));
    ThemeGraphicRuleList rules;
    rules.Add(new ThemeGraphicRuleSetText(u"Caption", u"Text"));
    rules.Add(new ThemeGraphicRuleApplyGlyphAttsDelta(u"Missing", u"Bold"));
    rules.Add(new ThemeGraphicRuleFill(u"Caption", u"Back", 0));
    rules.Add(new ThemeGraphicRuleChangeColour(u"Caption", u"Ink", 0, u"Edge", 0));
    definition.SetRules(rules);
    std::vector<CString> names;
    for (const ThemeGraphicParam& param : definition.GetParamDeclarations(false))
        names.push_back(param.GetName());
    // The names follow the order in which the rules were added, and within the colour rule the
    // fill colour comes before the line colour.
    EXPECT_EQ(names, (std::vector<CString>{u"Text", u"Back", u"Ink", u"Edge"}));
    EXPECT_TRUE(ThemeGraphicRuleSetText(u"A", u"B").DependsOnMouseState(true));
    EXPECT_FALSE(ThemeGraphicRuleFill(u"A", u"B", 0).DependsOnMouseState(true));
}

TEST(ThemeGraphicTextRules, FirstSchemaNamesReadAsHiddenDeclarations)
{
    // Writes the first schema by hand: two schema numbers, three flags, four strings and three
    // LONG values. Order and types must match what Serialize reads, because the archive stores no
    // field names. The 10 comes back as the fill's shade in the description below.
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        int schema = 0, base = 0;
        VCFF::SerializeSchema(ar, schema);
        VCFF::SerializeSchema(ar, base);
        ar << true << false << false << CString(u"Body") << CString(u"Ink") << CString() << CString();
        ar << LONG(10) << LONG(0) << LONG(0);
    });
    ThemeGraphicRuleChangeColour read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_EQ(read.GetDescription(), CString(u"Change colours of 'Body' to F:'Ink' 10%, L:'not set' 0%"));
    std::vector<ThemeGraphicParam> shown;
    ThemeGraphic group;
    // The group needs a part labelled "Body", because a rule declares nothing for a drawing that
    // lacks its part.
    group.AppendChild(MakePart(u"Body", RECT{0, 0, 1, 1}));
    // With false, hidden declarations are left out, so the list stays empty; the same call with
    // true then adds the single hidden one.
    read.CollectParams(shown, &group, false);
    EXPECT_TRUE(shown.empty());
    read.CollectParams(shown, &group, true);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0] == ThemeGraphicParam(u"Ink", ThemeGraphicParamColour, true));
    // Stored again it is schema 1 and reads back the same.
    const std::unique_ptr<ThemeGraphicRuleChangeColour> again = ArchiveObjectRoundTrip<ThemeGraphicRuleChangeColour>(read);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetDescription(), read.GetDescription());
}

} // namespace
