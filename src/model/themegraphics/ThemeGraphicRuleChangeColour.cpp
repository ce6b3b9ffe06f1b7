/*
 * Recolours the labelled objects of an instance, treating fill and line as separate parts with the
 * same logic. Apply finds the objects once, then runs ChangePart for each enabled part, with a
 * getter and setter that select brush or line. A part with a parameter name takes that parameter's
 * colour, shaded if asked; a part without one shades whatever the object already has. Shades are
 * combined with existing tints by ComposeTint. The flags, label, declarations and shades are
 * stored through the attribute table.
 */
#include "model/themegraphics/ThemeGraphicRuleChangeColour.h"

#include <memory>
#include <vector>

#include "model/AttributeRows.h"
#include "model/themegraphics/ThemeGraphicRuleForms.h"
#include "model/DrawObject.h"
#include "model/themegraphics/ThemeGraphicObjectSearch.h"
#include "model/themegraphics/ThemeGraphicParams.h"
#include "model/themegraphics/ThemeGraphicRows.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(ThemeGraphicRuleChangeColour, ThemeGraphicRule, VERSIONABLE_SCHEMA | 10)

namespace {

// Yields a colour declaration that varies with the seed: 5 gives "Colour 5" and true, 6 gives
// "Colour 6" and false.
ThemeGraphicParam OtherColour(int seed)
{
    return ThemeGraphicParam(u"Colour " + CString(QString::number(seed)), ThemeGraphicParamColour, seed % 2 != 0);
}

using Getter = const VorelGDI::CFill* (*)(DrawObject&);
using Setter = void (*)(DrawObject&, const VorelGDI::CFill*);

// May return null, in which case ChangePart passes over the object when it shades existing fills.
const VorelGDI::CFill* BrushOf(DrawObject& object)
{
    return object.GetBrushFill();
}
// Returns the address of a reference, so the line part always has a fill to shade.
const VorelGDI::CFill* LineOf(DrawObject& object)
{
    return &object.GetEffectiveLineFill();
}
void SetBrush(DrawObject& object, const VorelGDI::CFill* fill)
{
    object.SetBrushFill(fill);
}
void SetLine(DrawObject& object, const VorelGDI::CFill* fill)
{
    object.SetPenFill(fill);
}

// One part (fill or line) of every labelled object.
void ChangePart(const std::vector<DrawObject*>& objects, ThemeGraphicParams* params,
                const ThemeGraphicParam& declaration, int shade, Getter get, Setter set)
{
    // A named parameter decides the part alone: if its colour can't be found, the objects are left
    // as they are and the shade isn't applied to their existing fills either.
    if (!declaration.GetName().IsEmpty()) {
        ThemeGraphicParams::ColourPtr colour;
        if (!params || !params->LookupColour(declaration.GetName(), colour, true) || !colour)
            return;
        // The parameter's own colour stays as it is.
        std::unique_ptr<VorelGDI::CColour> shaded(colour->Clone());
        // A zero shade keeps the parameter's tint. Otherwise a colour with tint 20 and a shade of
        // 50 ends at tint 60.
        if (shade != 0)
            shaded->SetTint(short(ThemeGraphicRuleChangeColour::ComposeTint(shaded->GetTint(), shade)));
        // One fill on the stack serves all the objects, which relies on the setters keeping
        // copies; a stored pointer would outlive it.
        const VorelGDI::CFillSolid fill(*shaded);
        for (DrawObject* object : objects)
            set(*object, &fill);
        return;
    }
    // With neither a name nor a shade there is nothing to change.
    if (shade == 0)
        return;
    for (DrawObject* object : objects) {
        // This pointer belongs to the object, so the colour or fill is cloned and changed before
        // the setter replaces it.
        const VorelGDI::CFill* existing = get(*object);
        if (!existing)
            continue;
        // A solid fill carries its shade as the tint of its colour, so the new shade is composed
        // with the tint already there and builds on it.
        if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(existing)) {
            std::unique_ptr<VorelGDI::CColour> shaded(solid->GetColour().Clone());
            shaded->SetTint(short(ThemeGraphicRuleChangeColour::ComposeTint(shaded->GetTint(), shade)));
            const VorelGDI::CFillSolid fill(*shaded);
            set(*object, &fill);
        } else {
            // Other fills are cloned to keep their kind and settings, and take the rule's shade in
            // place of their own rather than composed with it.
            std::unique_ptr<VorelGDI::CFill> fill(existing->Clone());
            fill->SetShade(shade);
            set(*object, fill.get());
        }
    }
}

} // namespace

ThemeGraphicRuleChangeColour::ThemeGraphicRuleChangeColour()
    : m_fillColour(ThemeGraphicParamColour, false), m_lineColour(ThemeGraphicParamColour, false),
      m_textColour(ThemeGraphicParamColour, false)
{
}

// The fill part is always on, though with an empty name and a zero shade it changes nothing. The
// line part is on only when given a name or a shade: an empty name with shade -20 darkens or
// lightens nothing by parameter but still shades the existing line. The text part stays off.
ThemeGraphicRuleChangeColour::ThemeGraphicRuleChangeColour(const CString& object, const CString& fillColour,
                                                           int fillShade, const CString& lineColour, int lineShade)
    : m_strObject(object), m_fillColour(fillColour, ThemeGraphicParamColour, false),
      m_lineColour(lineColour, ThemeGraphicParamColour, false), m_textColour(ThemeGraphicParamColour, false),
      m_nFillShade(fillShade), m_nLineShade(lineShade), m_bFill(true), m_bLine(!lineColour.IsEmpty() || lineShade != 0)
{
}

ThemeGraphicRuleChangeColour::ThemeGraphicRuleChangeColour(const ThemeGraphicRuleChangeColour& other) = default;
ThemeGraphicRuleChangeColour::~ThemeGraphicRuleChangeColour() = default;

const AttributeTable<ThemeGraphicRuleChangeColour>& ThemeGraphicRuleChangeColour::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicRuleChangeColour;
    using Declaration = ThemeGraphicRows::EmbeddedPart<ThemeGraphicParam, &OtherColour>;
    const ThemeGraphicParam colour(ThemeGraphicParamColour, false);
    // The row order is the archive order: three flags, the label, the three declarations through
    // one step, then the three shades. The declaration rows themselves serve the property form and
    // copying.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ThemeGraphicRuleChangeColour), &ThemeGraphicRule::GetAttributeTable(),
        Field(&Self::m_bFill, u"Fill", Bool{}, false, Stored), Field(&Self::m_bLine, u"Line", Bool{}, false, Stored),
        Field(&Self::m_bText, u"Text", Bool{}, false, Stored),
        Field(&Self::m_strObject, u"Object", String{}, CString(), Stored),
        Field(&Self::m_fillColour, u"ParamFill", Declaration{}, colour, Property | Copied),
        Field(&Self::m_lineColour, u"ParamLine", Declaration{}, colour, Property | Copied),
        Field(&Self::m_textColour, u"ParamText", Declaration{}, colour, Property | Copied),
        Step<Self>(u"Declarations", 0, &Self::SerializeDeclarations),
        Field(&Self::m_nFillShade, u"ShadeFill", Int{}, 0, Stored),
        Field(&Self::m_nLineShade, u"ShadeLine", Int{}, 0, Stored),
        Field(&Self::m_nTextShade, u"ShadeText", Int{}, 0, Stored));
    return table;
}

void ThemeGraphicRuleChangeColour::SerializeDeclarations(CArchive& ar, ThemeGraphicRuleChangeColour& rule, int schema)
{
    // The order fill, line, text is part of the stored layout, and all three are archived whether
    // or not their flags are set.
    for (ThemeGraphicParam* declaration : {&rule.m_fillColour, &rule.m_lineColour, &rule.m_textColour})
        SerializeDeclaration(ar, *declaration, schema, ThemeGraphicParamColour);
}

// Moves the tint by shade percent of the distance left to the end it heads for, so values within
// -100 to 100 stay there. From tint 20, shade 50 gives 20 + 80 * 50 / 100 = 60, and shade -50
// gives 20 - 120 * 50 / 100 = -40. Division drops the fraction.
int ThemeGraphicRuleChangeColour::ComposeTint(int tint, int shade)
{
    // The formula gives the same result here: from 0 the distance is 100 either way.
    if (tint == 0)
        return shade;
    return shade > 0 ? tint + ((100 - tint) * shade) / 100 : tint + ((tint + 100) * shade) / 100;
}

void ThemeGraphicRuleChangeColour::Apply(DrawObject* target)
{
    std::vector<DrawObject*> objects;
    ThemeGraphicObjectSearch::FindObjectsByName(objects, target, m_strObject, true);
    // May be null; ChangePart can still shade existing fills when the part has no parameter name.
    ThemeGraphicParams* params = ParamsOf(target);
    if (m_bFill)
        ChangePart(objects, params, m_fillColour, m_nFillShade, &BrushOf, &SetBrush);
    if (m_bLine)
        ChangePart(objects, params, m_lineColour, m_nLineShade, &LineOf, &SetLine);
}

ThemeGraphicRule* ThemeGraphicRuleChangeColour::Clone() const
{
    return new ThemeGraphicRuleChangeColour(*this);
}

CString ThemeGraphicRuleChangeColour::GetDescription() const
{
    CString text;
    // A part that is switched off reads "not set" with 0%, even if a name or shade is stored for
    // it.
    text.Format(u"Change colours of '%s' to F:'%s' %d%%, L:'%s' %d%%", m_strObject,
                m_bFill ? m_fillColour.GetName() : CString(u"not set"), m_bFill ? m_nFillShade : 0,
                m_bLine ? m_lineColour.GetName() : CString(u"not set"), m_bLine ? m_nLineShade : 0);
    return text;
}

void ThemeGraphicRuleChangeColour::CollectParams(std::vector<ThemeGraphicParam>& params, DrawObject* group,
                                                 bool includeHidden) const
{
    if (!ThemeGraphicObjectSearch::HasObjectNamed(group, m_strObject))
        return;
    // Only parts switched on offer their parameter, so a stored name under a cleared flag stays
    // out of the dialog.
    if (m_bFill)
        Declare(params, m_fillColour, includeHidden);
    if (m_bLine)
        Declare(params, m_lineColour, includeHidden);
    if (m_bText)
        Declare(params, m_textColour, includeHidden);
}

bool ThemeGraphicRuleChangeColour::DependsOnMouseState(bool) const
{
    // False whatever the argument, so this rule doesn't make a surrounding condition report a
    // dependence.
    return false;
}

void ThemeGraphicRuleChangeColour::Serialize(CArchive& ar)
{
    ThemeGraphicRuleForms::Serialize(ar, *this);
}

bool ThemeGraphicRuleChangeColour::ExchangeProperties(PropertyExchange& ex)
{
    return ThemeGraphicRuleForms::Exchange(ex, *this, false);
}
