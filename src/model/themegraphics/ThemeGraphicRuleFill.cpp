/*
 * Gives the labelled objects of an instance a fill or a transparency taken from a fill parameter.
 * Apply clones the parameter's fill, composes the rule's shade into it, fits its handles to each
 * object and sets it, then passes it on to artistic text as a glyph attribute. When the parameter
 * yields no fill, the rule falls back to shading the brush fills the objects already have.
 * Declaration, label and shade are stored through the attribute table.
 */
#include "model/themegraphics/ThemeGraphicRuleFill.h"

#include <memory>
#include <vector>

#include "model/AttributeRows.h"
#include "model/themegraphics/ThemeGraphicRuleForms.h"
#include "model/DrawObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "model/themegraphics/ThemeGraphicObjectSearch.h"
#include "model/themegraphics/ThemeGraphicParams.h"
#include "model/themegraphics/ThemeGraphicRows.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"

IMPLEMENT_SERIAL(ThemeGraphicRuleFill, ThemeGraphicRule, VERSIONABLE_SCHEMA | 10)

namespace {

// Yields a fill declaration that varies with the seed: 7 gives "Fill 7" and true, 8 gives "Fill 8"
// and false.
ThemeGraphicParam OtherFill(int seed)
{
    return ThemeGraphicParam(u"Fill " + CString(QString::number(seed)), ThemeGraphicParamFill, seed % 2 != 0);
}

// The fill's shade moved by the rule's shade, as tints are.
void ComposeShade(VorelGDI::CFill& fill, int shade)
{
    if (shade == 0)
        return;
    // From shade 40, a rule shade of 25 gives 40 + 60 * 25 / 100 = 55, and -25 gives 40 - 140 * 25
    // / 100 = 5. From 0 the rule's shade is taken directly.
    const int current = fill.GetShade();
    if (current == 0)
        fill.SetShade(shade);
    else
        fill.SetShade(shade > 0 ? current + ((100 - current) * shade) / 100
                                : current + ((current + 100) * shade) / 100);
}

// The artistic text's whole story in the fill's colour or transparency.
void ApplyToText(DrawObject& object, const VorelGDI::CFill& fill)
{
    auto* text = dynamic_cast<ArtTextObject*>(&object);
    if (!text)
        return;
    // The delta holds a single attribute, so the rest of the text's format is left alone. The
    // choice between the two follows the same test Apply uses for the object itself.
    Story::CGlyphAttsDelta delta;
    if (fill.IsTransparency())
        delta.Add(Story::GlyphAtt::Transparency, Kernel::CPtr<const Story::CAtt>(new TransparencyAtt(fill)));
    else
        delta.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(fill)));
    text->ApplyGlyphDelta(delta);
}

} // namespace

ThemeGraphicRuleFill::ThemeGraphicRuleFill() : m_fill(ThemeGraphicParamFill, false) {}

ThemeGraphicRuleFill::ThemeGraphicRuleFill(const CString& object, const CString& fill, int shade)
    : m_strObject(object), m_fill(fill, ThemeGraphicParamFill, false), m_nShade(shade)
{
}

ThemeGraphicRuleFill::ThemeGraphicRuleFill(const ThemeGraphicRuleFill& other) = default;
ThemeGraphicRuleFill::~ThemeGraphicRuleFill() = default;

const AttributeTable<ThemeGraphicRuleFill>& ThemeGraphicRuleFill::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicRuleFill;
    // The archive holds the label, the declaration and the shade in that order; the declaration
    // goes through the step, since its layout depends on the schema.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ThemeGraphicRuleFill), &ThemeGraphicRule::GetAttributeTable(),
        Field(&Self::m_strObject, u"Object", String{}, CString(), Stored),
        Field(&Self::m_fill, u"ParamFill", ThemeGraphicRows::EmbeddedPart<ThemeGraphicParam, &OtherFill>{},
              ThemeGraphicParam(ThemeGraphicParamFill, false), Property | Copied),
        Step<Self>(u"Declaration", 0, &Self::SerializeDeclaration),
        Field(&Self::m_nShade, u"ShadeFill", Int{}, 0, Stored));
    return table;
}

void ThemeGraphicRuleFill::SerializeDeclaration(CArchive& ar, ThemeGraphicRuleFill& rule, int schema)
{
    ThemeGraphicRule::SerializeDeclaration(ar, rule.m_fill, schema, ThemeGraphicParamFill);
}

void ThemeGraphicRuleFill::Apply(DrawObject* target)
{
    std::vector<DrawObject*> objects;
    // Searched before the parameter is looked up, because both the parameter path and the fallback
    // need the objects.
    ThemeGraphicObjectSearch::FindObjectsByName(objects, target, m_strObject, true);
    ThemeGraphicParams::FillPtr value;
    ThemeGraphicParams* params = ParamsOf(target);
    // Any failure to get a value, including a target that is no instance, leads to the fallback,
    // which has work only if the rule has a shade.
    if (!params || !params->LookupFill(m_fill.GetName(), value, true) || !value) {
        if (m_nShade == 0)
            return;
        for (DrawObject* object : objects) {
            // Objects without a brush fill are passed over: there is nothing to shade. The fill is
            // cloned because the one returned is const and belongs to the object.
            if (const VorelGDI::CFill* brush = object->GetBrushFill()) {
                std::unique_ptr<VorelGDI::CFill> shaded(brush->Clone());
                ComposeShade(*shaded, m_nShade);
                object->SetBrushFill(shaded.get());
            }
        }
        return;
    }
    // Shade and handles are changed below, so the work is done on a clone and the parameter's
    // value stays as it is for other rules.
    std::unique_ptr<VorelGDI::CFill> fill(value->Clone());
    // Composed once, before the loop; inside it the shade would build up from object to object.
    ComposeShade(*fill, m_nShade);
    // The same clone is reused for each object. Both branches below set its handles anew, so none
    // carry over from the object before.
    for (DrawObject* object : objects) {
        const VorelGDI::CFill* existing = object->GetBrushFill();
        // Handles come from the slot the fill will be set in: the transparency's for a
        // transparency, the brush's otherwise.
        const VorelGDI::CFill* handles = fill->IsTransparency() ? object->GetBrushTransparency() : existing;
        // The object's own handles where it has a fill of the kind, else
        // handles fitted to its box; the setters keep copies.
        if (existing && existing->IsKindOf(fill->GetRuntimeClass()) && handles)
            fill->SetControls(handles->GetControls());
        else
            fill->SetDefaultControls(object->GetBBox(false));
        if (fill->IsTransparency())
            object->SetBrushTransparency(fill.get());
        else
            object->SetBrushFill(fill.get());
        // Comes after the handles are fitted, so the text attribute is made from the fill in its
        // final form for this object.
        ApplyToText(*object, *fill);
    }
}

ThemeGraphicRule* ThemeGraphicRuleFill::Clone() const
{
    return new ThemeGraphicRuleFill(*this);
}

CString ThemeGraphicRuleFill::GetDescription() const
{
    CString text;
    text.Format(u"Change Fill/Trans of '%s' to '%s'", m_strObject, m_fill.GetName());
    return text;
}

void ThemeGraphicRuleFill::CollectParams(std::vector<ThemeGraphicParam>& params, DrawObject* group,
                                         bool includeHidden) const
{
    // The parameter is offered only where the group has an object for it to fill.
    if (ThemeGraphicObjectSearch::HasObjectNamed(group, m_strObject))
        Declare(params, m_fill, includeHidden);
}

bool ThemeGraphicRuleFill::DependsOnMouseState(bool) const
{
    // False even under a condition on the mouse state; the argument is ignored.
    return false;
}

void ThemeGraphicRuleFill::Serialize(CArchive& ar)
{
    ThemeGraphicRuleForms::Serialize(ar, *this);
}

bool ThemeGraphicRuleFill::ExchangeProperties(PropertyExchange& ex)
{
    return ThemeGraphicRuleForms::Exchange(ex, *this, false);
}
