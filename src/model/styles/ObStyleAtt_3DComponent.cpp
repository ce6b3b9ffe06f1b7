/*
 * Presents one component of a 3-D style attribute as a group, a label and a value, chosen by its
 * numeric id. The value is not stored here: it is read on demand from the parameters of the parent
 * attribute, so a component without such a parent shows none. LightOf sorts out the ids that
 * belong to lights, and kLabels covers the others. HasCounterpart decides which ids the parameters
 * can express, and the text, the colour drawing and the enabled state all depend on it.
 */
#include "model/styles/ObStyleAtt_3DComponent.h"

#include <QString>

#include "model/styles/ObStyleAtt_Fill.h"
#include "model/styles/ObStyleAtt_ThreeD.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CArchive.h"
#include "platform/threed/Parameters.h"

IMPLEMENT_SERIAL(ObStyleAtt_3DComponent, ObStyleAtt_Component, VERSIONABLE_SCHEMA | 10)

const AttributeTable<ObStyleAtt_3DComponent>& ObStyleAtt_3DComponent::GetAttributeTable()
{
    // Adds no rows to the base table, as the component has no attributes of its own to exchange.
    static const AttributeTable<ObStyleAtt_3DComponent> table(RUNTIME_CLASS(ObStyleAtt_3DComponent),
                                                              &ObStyleAtt_Component::GetAttributeTable());
    return table;
}

namespace {

constexpr int kComponentSchema = 1;
// Divides lengths for display: a depth of 36000 shows as "0.50 in.".
constexpr double kUnitsPerInch = 72000.0;

// Light 1 keeps ids of its own; lights 2 to 8 take seven ids each from 1012
// (angle, elevation, colour, enabled, inverted, and two unused).
constexpr int kFirstLightAngle = 951;
constexpr int kFirstLightElevation = 952;
constexpr int kFirstLightColour = 1007;
constexpr int kFirstLightEnabled = 1008;
constexpr int kFirstLightInverted = 1009;
// Seven blocks of seven ids run from 1012 to 1060; light 8 starts at 1012 + 6 * 7 = 1054.
constexpr int kLightsBase = 1012;
constexpr int kLightStride = 7;
constexpr int kLights = 8;

struct Label
{
    int id;
    const char16_t* group;
    const char16_t* text;
};

// A row here does more than name an id: HasCounterpart accepts a listed id unless it excludes it
// by number, which also enables the component. A new row therefore needs a case in GetValueText,
// or its value stays blank.
constexpr Label kLabels[] = {
    {902, u"3D Effects", u"Extrusion"}, {903, u"3D Effects", u"Lens"},       {904, u"3D Effects", u"X Rotation"},
    {905, u"3D Effects", u"Y Rotation"}, {906, u"3D Effects", u"Z Rotation"}, {926, u"Bevel", u"Depth"},
    {927, u"Bevel", u"Outer"},          {928, u"Bevel", u"Inner"},           {929, u"Bevel", u"Type"},
    {953, u"Material", u"Base"},        {954, u"Material", u"Highlight"},    {955, u"Material", u"Shininess"},
    {956, u"Material", u"Ambient"},     {976, u"Texture", u"Projection"},    {977, u"Texture", u"Horizontal"},
    {978, u"Texture", u"Vertical"},     {979, u"Texture", u"Tile"},          {980, u"Texture", u"Flip"},
    {1001, u"Render", u"Antialiasing"}, {1002, u"Render", u"Quality"},
};

// Null for an id not in the table, light ids included; callers test for it.
const Label* LabelOf(int id)
{
    for (const Label& label : kLabels)
        if (label.id == id)
            return &label;
    return nullptr;
}

CString Text(const char* format, double value)
{
    return CString(QString::asprintf(format, value));
}

CString Truth(bool value)
{
    return CString(value ? u"True" : u"False");
}

CString BevelName(int kind)
{
    switch (kind) {
    case V3dApplet::Parameters::BevelRound:
        return CString(u"Round");
    case V3dApplet::Parameters::BevelFlat:
        return CString(u"Flat");
    default:
        return CString(u"None");
    }
}

} // namespace

ObStyleAtt_3DComponent::ObStyleAtt_3DComponent() = default;

ObStyleAtt_3DComponent::ObStyleAtt_3DComponent(ObStyleAtt* parent, int componentId)
    : ObStyleAtt_Component(parent, componentId)
{
}

ObStyleAtt_3DComponent::~ObStyleAtt_3DComponent() = default;

void ObStyleAtt_3DComponent::CopyFrom(const ObStyleAtt_3DComponent& other)
{
    CopyId(other);
}

// Returns the light's number from 1, or 0 when the id belongs to no light; part may be null and
// otherwise receives None along with 0. For 1021 the distance from the base is 9: 9 % 7 = 2 gives
// the colour, and 2 + 9 / 7 = 3 gives the light.
int ObStyleAtt_3DComponent::LightOf(int componentId, LightPart* part)
{
    LightPart found = LightPart::None;
    int light = 0;
    switch (componentId) {
    case kFirstLightAngle:
        found = LightPart::Angle;
        break;
    case kFirstLightElevation:
        found = LightPart::Elevation;
        break;
    case kFirstLightColour:
        found = LightPart::Colour;
        break;
    case kFirstLightEnabled:
        found = LightPart::Enabled;
        break;
    case kFirstLightInverted:
        found = LightPart::Inverted;
        break;
    default:
        break;
    }
    if (found != LightPart::None) {
        light = 1;
    } else if (componentId >= kLightsBase && componentId < kLightsBase + kLightStride * (kLights - 1)) {
        const int offset = (componentId - kLightsBase) % kLightStride;
        static constexpr LightPart kParts[] = {LightPart::Angle, LightPart::Elevation, LightPart::Colour,
                                               LightPart::Enabled, LightPart::Inverted};
        // Offsets 5 and 6 have no entry in kParts; they keep None and 0, so those ids count as no
        // light.
        if (offset < 5) {
            found = kParts[offset];
            light = 2 + (componentId - kLightsBase) / kLightStride;
        }
    }
    if (part)
        *part = found;
    return light;
}

// Lights are numbered up to 8 here, but only those within the parameters' LightCount qualify. This
// bound is what lets the callers index GetLight with the number less one.
bool ObStyleAtt_3DComponent::HasCounterpart(int componentId)
{
    const int light = LightOf(componentId);
    if (light)
        return light <= V3dApplet::Parameters::LightCount;
    // The effects' bevel has one width, they draw no texture and their
    // quality is the antialiasing's.
    if (componentId == 928 || componentId == 1002 || (componentId >= 976 && componentId <= 980))
        return false;
    return LabelOf(componentId) != nullptr;
}

CString ObStyleAtt_3DComponent::GetLabel() const
{
    LightPart part = LightPart::None;
    // A non-zero light comes with a part other than None, so the default below is reached for
    // Inverted alone.
    if (LightOf(m_nKindId, &part)) {
        switch (part) {
        case LightPart::Angle:
            return CString(u"Angle");
        case LightPart::Elevation:
            return CString(u"Elevation");
        case LightPart::Colour:
            return CString(u"Color");
        case LightPart::Enabled:
            return CString(u"Enabled");
        default:
            return CString(u"Inverted");
        }
    }
    // An id found in neither scheme gives an empty label, and GetGroup treats it the same way.
    const Label* label = LabelOf(m_nKindId);
    return label ? CString(label->text) : CString();
}

CString ObStyleAtt_3DComponent::GetGroup() const
{
    if (const int light = LightOf(m_nKindId))
        return CString(QStringLiteral("Light %1").arg(light));
    const Label* label = LabelOf(m_nKindId);
    return label ? CString(label->group) : CString();
}

// Empty when the parent is missing or of another kind, when it has no parameters, or when they
// cannot express the id. These tests come first because everything below reads through p and
// relies on the light being in range.
CString ObStyleAtt_3DComponent::GetValueText() const
{
    const auto* parent = dynamic_cast<const ObStyleAtt_ThreeD*>(m_pParent);
    const V3dApplet::Parameters* p = parent ? parent->GetParameters() : nullptr;
    if (!p || !HasCounterpart(m_nKindId))
        return CString();
    LightPart part = LightPart::None;
    if (const int light = LightOf(m_nKindId, &part)) {
        // Lights count from 1 in the ids and from 0 in the parameters.
        const V3dApplet::Parameters::Light& values = p->GetLight(light - 1);
        double angle = 0;
        double elevation = 0;
        values.GetAngles(angle, elevation);
        switch (part) {
        case LightPart::Angle:
            return Text("%.1f", angle);
        case LightPart::Elevation:
            return Text("%.1f", elevation);
        case LightPart::Enabled:
            return Truth(values.enabled);
        case LightPart::Inverted:
            // Behind the body: towards the page rather than the viewer.
            return Truth(values.z > 0);
        // A colour has no text; GetValueRect paints it instead.
        default:
            return CString();
        }
    }
    switch (m_nKindId) {
    case 902:
        return Text("%.2f in.", p->GetDepth() / kUnitsPerInch);
    case 903:
        // The lens: how far the viewer stands (0 draws without perspective).
        return Text("%.1f", p->GetViewerDistance() / kUnitsPerInch);
    case 904:
        return Text("%.1f", p->GetRotationX());
    case 905:
        return Text("%.1f", p->GetRotationY());
    case 906:
        return Text("%.1f", p->GetRotationZ());
    // The bevel's Depth row shows its height, and the Outer row below shows its width.
    case 926:
        return Text("%.2f in.", p->GetBevelHeight() / kUnitsPerInch);
    case 927:
        return Text("%.2f in.", p->GetBevelWidth() / kUnitsPerInch);
    case 929:
        return BevelName(p->GetBevelKind());
    case 953:
        return Text("%.1f", p->GetDiffuse());
    case 954:
        return Text("%.1f", p->GetSpecular());
    case 955:
        return Text("%.1f", p->GetShininess());
    case 956:
        return Text("%.1f", p->GetAmbient());
    case 1001:
        // Four samples per pixel count as full quality: 1 shows as 25%, 4 as 100%.
        return Text("%.0f%%", p->GetSamplesPerPixel() * 100 * 0.25);
    default:
        return CString();
    }
}

// Paints a swatch for a light's colour as a side effect; the rectangle comes back unchanged in
// either case.
CRect ObStyleAtt_3DComponent::GetValueRect(QPainter& dc, const CRect& rect) const
{
    LightPart part = LightPart::None;
    const int light = LightOf(m_nKindId, &part);
    const auto* parent = dynamic_cast<const ObStyleAtt_ThreeD*>(m_pParent);
    // A Colour part implies a light of at least 1, and HasCounterpart sets the upper bound, so
    // light - 1 below is a valid index.
    if (part != LightPart::Colour || !parent || !parent->GetParameters() || !HasCounterpart(m_nKindId))
        return rect;
    // The parameters keep red in the low byte, as colour words do.
    const std::uint32_t colour = parent->GetParameters()->GetLight(light - 1).colour;
    // The mask drops the top byte, leaving the three colour bytes.
    const VorelGDI::CFillSolid fill(DWORD(colour & 0xFFFFFF));
    // Borrows the fill attribute's own drawing through a temporary, which lives until the end of
    // this statement.
    ObStyleAtt_Fill(&fill, ObStyleKind::BrushFill).DrawFillValue(dc, rect);
    return rect;
}

// Depends on the id alone, so a component can be enabled while its value text is empty for lack of
// parameters.
bool ObStyleAtt_3DComponent::IsEnabled() const
{
    return HasCounterpart(m_nKindId);
}

// The copy has the same id but no parent, so it shows no value while it stays unattached.
ObStyleAtt* ObStyleAtt_3DComponent::CreateCopy() const
{
    return new ObStyleAtt_3DComponent(nullptr, m_nKindId);
}

// Writes or reads the schema number ahead of the base record, an order that loading depends on. No
// value is added, since values come from the parent's parameters.
void ObStyleAtt_3DComponent::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kComponentSchema, kComponentSchema);
    ObStyleAtt_Component::Serialize(ar);
}
