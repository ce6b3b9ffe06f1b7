// The context toolbar of the 3-D tool: its pages, the values they edit and
// the steps those edits make.
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "app/view/DornelView.h"
#include "colour/ui/ColourManager.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ThreeDCmd.h"
#include "dialogs/objects/CProfileCurveDlg.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/shapes/ThreeDObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/commandbars/CXTPControlComboBox.h"
#include "platform/ui/commandbars/CXTPUnitEdit.h"
#include "platform/ui/commandbars/ContextControlCreate.h"
#include "tools/effect/ThreeDTool.h"

namespace {

using V3dApplet::Parameters;

// Ids of the bar's controls. The same numbers key the handlers in the message map, the entries of
// m_edits and the switches that read and write values.
enum : UINT
{
    kProfileList = 31308,
    kDepth = 34710,
    kDepthLabel = 34711,
    kInner = 34712,
    kInnerLabel = 34713,
    kBevelEdit = 34714,
    kOuter = 34716,
    kOuterLabel = 34717,
    kLatheEdit = 34718,
    kExtrude = 34719,
    kActive = 34720,
    kAngle = 34721,
    kAngleLabel = 34722,
    kLightList = 34723,
    kColour = 34724,
    kElevate = 34725,
    kElevateLabel = 34726,
    kExtrudeLabel = 34727,
    kInvert = 34728,
    kAmbient = 34729,
    kAmbientLabel = 34730,
    kBase = 34731,
    kBaseLabel = 34732,
    kHighlight = 34733,
    kHighlightLabel = 34734,
    kShininess = 34735,
    kShininessLabel = 34736,
    kResetDefaults = 34737,
    kAxial = 34738,
    kRadial = 34739,
    kOrientationList = 34740,
    kOrientationLabel = 34741,
    kProjectionList = 34742,
    kProjectionLabel = 34743,
    kTile = 34744,
    kPageList = 34745,
    kRemove = 34746,
    kLens = 34747,
    kLensLabel = 34748,
    kRotationX = 34749,
    kRotationXLabel = 34750,
    kRotationY = 34751,
    kRotationYLabel = 34752,
    kRotationZ = 34753,
    kRotationZLabel = 34754,
};

// The ids wired as numeric edits. A new one also needs a case in GetShownValue, in both switches
// of ApplyValue and in the ranges of SetUpField.
constexpr UINT kEdits[] = {kDepth,  kInner, kExtrude,   kAngle,     kElevate,   kLens,     kRotationX,
                           kRotationY, kRotationZ, kBase, kHighlight, kShininess, kAmbient};

// The bevel kinds the renderer draws, as the profile list names them.
struct Profile
{
    const char16_t* name;
    // The value carried by the list item. It is neither the position in the list nor the bevel
    // kind: Flat stands at position 2 with data 7.
    int data;
    // The constant the parameter set stores; GetListSelection finds the row by it.
    int kind;
};
// The order here is the order shown, and GetListSelection returns an index into this table.
constexpr Profile kProfiles[] = {
    {u"None", 0, Parameters::BevelNone},
    {u"Round", 1, Parameters::BevelRound},
    {u"Flat", 7, Parameters::BevelFlat},
    {u"Custom", 8, Parameters::BevelCustom},
};

// Material weights run 0 to 2, shown as 0 to 100.
constexpr double kWeightPercent = 50;

// Keeps the fraction, as the edits show lengths in centimetres.
double Centimetres(int units)
{
    return VCUnit(units, VCUnit::DocumentUnits).GetValue(VCUnit::Centimetres);
}

// The way back from Centimetres, rounded to whole document units because the parameters hold
// integers.
int Units(double centimetres)
{
    return int(std::lround(VCUnit(centimetres, VCUnit::Centimetres).GetValue(VCUnit::DocumentUnits)));
}

// The lens angle of a viewer at that distance from a body of that size;
// no perspective is the narrowest lens.
double LensOf(int distance, int size)
{
    // A distance of zero stands for no perspective; a body without size also ends here, before the
    // division.
    if (distance <= 0 || size <= 0)
        return 10;
    // Twice the angle under which half the body is seen. Size 1000 at distance 500 gives 2 *
    // atan(1) = 90 degrees, and at distance 1000 about 53.
    return std::clamp(2 * std::atan(size / 2.0 / distance) * 180 / 3.141592653589793, 10.0, 90.0);
}

// Inverse of LensOf: 90 degrees and size 1000 give 500, and 10 degrees give 5715. The lens must be
// above 0 or the tangent becomes zero; ApplyValue clamps it to 10 to 90 before calling.
int DistanceOf(double lens, int size)
{
    return int(std::lround(std::max(size, 1) / 2.0 / std::tan(lens / 2 * 3.141592653589793 / 180)));
}

// The longer side of the content's box in its own coordinates, or 0 without content. LensOf and
// DistanceOf must be given the same size for a lens to survive the trip there and back.
int BodySize(const ThreeDObject& object)
{
    DrawObject* base = const_cast<ThreeDObject&>(object).GetContentObject();
    if (!base)
        return 0;
    const CRect box(base->GetBBox(true));
    return std::max(box.Width(), box.Height());
}

CXTPControl* ControlOf(CCmdUI* ui)
{
    return CXTPControlCmdUI::ControlOf(ui);
}

} // namespace

// ---- Values ----

double ThreeDTool::GetShownValue(UINT id)
{
    ThreeDObject* object = GetThreeDObject();
    if (!object)
        return 0;
    const Parameters& parameters = object->GetParameters();
    // Both stay 0 when the selected handle has no light behind it.
    double angle = 0, elevation = 0;
    if (m_nSelectedLight < Parameters::LightCount)
        GetLightAngles(parameters.GetLight(m_nSelectedLight), angle, elevation);
    switch (id) {
    case kDepth:
        return Centimetres(parameters.GetBevelHeight());
    case kInner:
        return Centimetres(parameters.GetBevelWidth());
    case kExtrude:
        return Centimetres(parameters.GetDepth());
    case kAngle:
        // GetLightAngles may give a negative angle, while the edit runs from 0 to 360: -90 is
        // shown as 270.
        return std::round(angle < 0 ? angle + 360 : angle);
    case kElevate:
        return std::round(elevation);
    case kLens:
        return std::round(LensOf(parameters.GetViewerDistance(), BodySize(*object)));
    case kRotationX:
    case kRotationY:
    case kRotationZ:
        // Once an angle has been typed, the typed numbers are returned as they stand instead of
        // being read back from the object.
        if (!m_bRotationTyped)
            ReadShownRotation();
        return m_shownRotation[id == kRotationX ? 0 : id == kRotationY ? 1 : 2];
    case kBase:
        // A weight of 0.7 shows as 35.
        return std::round(parameters.GetDiffuse() * kWeightPercent);
    case kHighlight:
        return std::round(parameters.GetSpecular() * kWeightPercent);
    case kAmbient:
        return std::round(parameters.GetAmbient() * kWeightPercent);
    case kShininess:
        // Shininess runs from 1 to 256 and shows as 0 to 100: 52 gives 51 * 100 / 255 = 20.
        return std::round((parameters.GetShininess() - 1) * 100 / 255);
    default:
        return 0;
    }
}

// Refills the shown angles from the object, except while typed ones are standing. Callers that
// want the object's values have to clear m_bRotationTyped first.
void ThreeDTool::ReadShownRotation()
{
    ThreeDObject* object = GetThreeDObject();
    if (!object || m_bRotationTyped)
        return;
    const Parameters& parameters = object->GetParameters();
    // Brings x and y into -180 to 180, so 270 becomes -90 and -200 becomes 160.
    const auto signedAngle = [](double degrees) {
        degrees = std::fmod(degrees, 360.0);
        if (degrees > 180)
            degrees -= 360;
        if (degrees < -180)
            degrees += 360;
        return std::round(degrees);
    };
    double z = std::round(std::fmod(parameters.GetRotationZ(), 360.0));
    // Unlike x and y, z is shown without a sign: -30 becomes 330.
    if (z < 0)
        z += 360;
    m_shownRotation = {signedAngle(parameters.GetRotationX()), signedAngle(parameters.GetRotationY()), z};
}

// Finds the step that a further typed value may join, or null when a new step is needed.
// ApplyValue still has to check that the step differs from the object in the edited field alone.
ThreeDCmd* ThreeDTool::GetMergeableStep() const
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    VCCmdStack* stack = view ? view->GetDornelDoc()->GetCmdStack() : nullptr;
    if (!stack || !selection || !stack->CanUndo())
        return nullptr;
    // Index 0 is the newest step; an older 3-D step with something else on top does not count.
    auto* step = dynamic_cast<ThreeDCmd*>(stack->GetUndo(0));
    // A step that removed the effect has no parameters to compare with, so only Apply steps
    // qualify.
    if (!step || step->GetKind() != ThreeDCmd::Apply || !step->GetSelection())
        return nullptr;
    // Only a step on these very objects: another object's change is a step
    // of its own.
    const Selection& stepObjects = *step->GetSelection();
    if (stepObjects.GetCount() != selection->GetCount())
        return nullptr;
    // Objects are compared by identity and in order, so the same objects selected in another order
    // start a new step.
    for (int i = 0; i < selection->GetCount(); ++i)
        if (stepObjects.GetAt(i) != selection->GetAt(i))
            return nullptr;
    return step;
}

// Takes a new value for one field. First it makes sure that the newest undo step holds the
// parameters from before this edit, then it writes the value straight onto the object. Typing 1
// and then 12 into Depth records one step: at the second value, the object differs from that step
// only in the depth.
void ThreeDTool::ApplyValue(UINT id, double typed)
{
    ThreeDObject* object = GetThreeDObject();
    if (!object)
        return;
    // Angles, lens and percentages use this whole number; lengths use the typed value with its
    // fraction, so 0.5 cm is not rounded up to 1.
    const int v = int(std::lround(typed));
    Parameters current = object->GetParameters();
    // The lens is worked out from the distance, so writing back an unchanged one would move the
    // viewer. Size 1000 at distance 1000 shows 53, and 53 converts to a distance of 1003; a
    // distance of 0 would even gain perspective.
    if (id == kLens && v == int(std::lround(LensOf(current.GetViewerDistance(), BodySize(*object)))))
        return;
    if (id == kRotationX || id == kRotationY || id == kRotationZ) {
        // Must run before the flag is set, since ReadShownRotation does nothing afterwards and the
        // two axes not typed would keep old numbers.
        if (!m_bRotationTyped)
            ReadShownRotation();
        m_bRotationTyped = true;
    }
    // Keeps the GetLight calls below within range for all ids, also when the selected handle has
    // no light.
    const int light = std::min(m_nSelectedLight, Parameters::LightCount - 1);
    // Whether two sets differ in nothing but what the edit changes.
    const auto sameApartFromField = [id, light](Parameters a, const Parameters& b) {
        // The first set is a copy that can be changed freely. The edited field is overwritten with
        // the other set's value, so the comparison at the end sees only differences elsewhere.
        // Quality is levelled out for every id.
        a.SetQuality(b.GetQuality());
        switch (id) {
        case kDepth:
            // SetLength addresses lengths by index: 0 is the depth, 1 the bevel width, 2 the bevel
            // height and 3 the viewer distance.
            a.SetLength(2, b.GetBevelHeight());
            break;
        case kInner:
            a.SetLength(1, b.GetBevelWidth());
            break;
        case kExtrude:
            a.SetLength(0, b.GetDepth());
            break;
        case kLens:
            a.SetLength(3, b.GetViewerDistance());
            break;
        case kAngle:
        case kElevate:
        case kActive:
        case kInvert: {
            // A light's angle, height, switch and side are fields of their
            // own, though the light holds them as one direction.
            const Parameters::Light& la = a.GetLight(light);
            const Parameters::Light& lb = b.GetLight(light);
            double angleA = 0, heightA = 0, angleB = 0, heightB = 0;
            GetLightAngles(la, angleA, heightA);
            GetLightAngles(lb, angleB, heightB);
            // The remainder makes 359 and -1 the same angle. A small tolerance is needed because
            // both angles are computed from a direction in floating point.
            const double turn = std::abs(std::remainder(angleA - angleB, 360.0));
            // Each test is skipped for the id that edits that very field; a difference in one of
            // the others means an earlier edit has to stay a step of its own.
            const bool same = (id == kActive || la.enabled == lb.enabled) &&
                              (id == kInvert || (la.z > 0) == (lb.z > 0)) && (id == kAngle || turn < 1e-6) &&
                              (id == kElevate || std::abs(heightA - heightB) < 1e-6) &&
                              la.intensity == lb.intensity;
            if (!same)
                return false;
            // This light has been judged above, so it is made equal here; the other lights still
            // count in the final comparison.
            a.SetLight(light, lb);
            break;
        }
        case kRotationX:
        case kRotationY:
        case kRotationZ:
            // The three axes count as one field, so typing x and then y joins a single step.
            a.SetRotation(b.GetRotationX(), b.GetRotationY(), b.GetRotationZ());
            break;
        case kBase:
            // SetMaterial takes all four values at once, so the three not being edited are passed
            // back unchanged.
            a.SetMaterial(a.GetAmbient(), b.GetDiffuse(), a.GetSpecular(), a.GetShininess());
            break;
        case kHighlight:
            a.SetMaterial(a.GetAmbient(), a.GetDiffuse(), b.GetSpecular(), a.GetShininess());
            break;
        case kShininess:
            a.SetMaterial(a.GetAmbient(), a.GetDiffuse(), a.GetSpecular(), b.GetShininess());
            break;
        case kAmbient:
            a.SetMaterial(b.GetAmbient(), a.GetDiffuse(), a.GetSpecular(), a.GetShininess());
            break;
        default:
            break;
        }
        return a == b;
    };
    // Without a step to join, a new one is recorded.
    bool record = true;
    if (ThreeDCmd* step = GetMergeableStep())
        record = !sameApartFromField(current, step->GetParameters());
    // The command gets the parameters the object already has, so it changes nothing to look at,
    // but its step marks the state before the edit. It must run before ShowParameters writes the
    // new value.
    if (record)
        RunThreeDCmd(object->GetParameters());
    Parameters parameters = object->GetParameters();
    Parameters::Light changed = parameters.GetLight(light);
    double angle = 0, elevation = 0;
    GetLightAngles(changed, angle, elevation);
    switch (id) {
    case kDepth:
        // The range of the edit is rounded up to whole centimetres, so the exact limit is enforced
        // here.
        parameters.SetLength(2, std::min(Units(typed), m_nMaxBevel));
        break;
    case kInner:
        parameters.SetLength(1, std::min(Units(typed), m_nMaxBevel));
        break;
    case kExtrude:
        parameters.SetLength(0, std::min(Units(typed), m_nMaxExtrusion));
        break;
    case kLens:
        // Clamped before the conversion, as a lens of 0 would divide by a zero tangent.
        parameters.SetLength(3, DistanceOf(std::clamp(v, 10, 90), BodySize(*object)));
        break;
    case kAngle:
        // SetLightAngles sets both angles, so the elevation read above is handed back with the new
        // angle.
        SetLightAngles(changed, std::clamp(v, 0, 360), elevation);
        parameters.SetLight(light, changed);
        break;
    case kElevate:
        SetLightAngles(changed, angle, std::clamp(v, 0, 90));
        parameters.SetLight(light, changed);
        break;
    case kActive:
        // Active and Invert are switches: the typed value plays no part, and ToggleFlag passes 0.
        changed.enabled = !changed.enabled;
        parameters.SetLight(light, changed);
        break;
    case kInvert:
        // To the other side of the body, at the same angle and height.
        changed.z = -changed.z;
        parameters.SetLight(light, changed);
        break;
    case kRotationX:
    case kRotationY:
    case kRotationZ: {
        const std::size_t axis = id == kRotationX ? 0 : id == kRotationY ? 1 : 2;
        // The limits agree with the ranges in SetUpField; z stops at 359 because 360 would be 0
        // again.
        m_shownRotation[axis] = axis == 2 ? std::clamp(v, 0, 359) : std::clamp(v, -85, 85);
        // All three shown angles are written together, so the axes not typed also take their
        // rounded values: a y of 12.4 becomes 12.
        parameters.SetRotation(m_shownRotation[0], m_shownRotation[1], m_shownRotation[2]);
        break;
    }
    case kBase:
        // Turns percent back into a weight: 35 / 50 = 0.7.
        parameters.SetMaterial(parameters.GetAmbient(), std::clamp(v, 0, 100) / kWeightPercent,
                               parameters.GetSpecular(), parameters.GetShininess());
        break;
    case kHighlight:
        parameters.SetMaterial(parameters.GetAmbient(), parameters.GetDiffuse(),
                               std::clamp(v, 0, 100) / kWeightPercent, parameters.GetShininess());
        break;
    case kAmbient:
        parameters.SetMaterial(std::clamp(v, 0, 100) / kWeightPercent, parameters.GetDiffuse(),
                               parameters.GetSpecular(), parameters.GetShininess());
        break;
    case kShininess:
        // Turns percent back into 1 to 256: 20 gives 1 + 20 * 255 / 100 = 52.
        parameters.SetMaterial(parameters.GetAmbient(), parameters.GetDiffuse(), parameters.GetSpecular(),
                               1 + std::clamp(v, 0, 100) * 255 / 100.0);
        break;
    default:
        return;
    }
    ShowParameters(parameters);
    // The handles hold copies of the light angles and have to follow the new values.
    RefreshLights();
}

void ThreeDTool::ToggleFlag(UINT id)
{
    ThreeDObject* object = GetThreeDObject();
    if (!object)
        return;
    // The light switches go through ApplyValue so that repeated clicks on one of them can join a
    // single step, as typed values do.
    if ((id == kActive || id == kInvert) && m_nSelectedLight < Parameters::LightCount) {
        ApplyValue(id, 0);
        return;
    }
    // The texture's buttons, each its own step.
    Parameters parameters = object->GetParameters();
    Parameters::Texture texture = parameters.GetTexture();
    // Front projection uses none of these flags, and the radial flip applies to a wrap only. A
    // refused button leaves without recording a step; the update handlers enable the buttons by
    // the same conditions.
    if (id == kTile && texture.projection != Parameters::ProjectFront)
        texture.tile = !texture.tile;
    else if (id == kAxial && texture.projection != Parameters::ProjectFront)
        texture.axialFlip = !texture.axialFlip;
    else if (id == kRadial && texture.projection == Parameters::ProjectWrap)
        texture.radialFlip = !texture.radialFlip;
    else
        return;
    parameters.SetTexture(texture);
    RunThreeDCmd(parameters);
}

void ThreeDTool::ChooseLightColour()
{
    DornelView* view = GetDornelView();
    ThreeDObject* object = GetThreeDObject();
    // An enabled light is also one whose index is in range, so the GetLight calls below need no
    // check of their own.
    if (!view || !object || !IsLightEnabled(m_nSelectedLight))
        return;
    Parameters parameters = object->GetParameters();
    Parameters::Light light = parameters.GetLight(m_nSelectedLight);
    const VorelGDI::CRGBColour start(light.colour);
    ColourManager chooser(view->GetDornelDoc(), &start, view);
    if (chooser.DoModal() != IDOK)
        return;
    // Keeps the low 24 bits, the three colour bytes, so nothing in the top byte can make an
    // unchanged colour look different.
    light.colour = chooser.GetNewColour().GetRGB() & 0xFFFFFFu;
    if (light.colour == parameters.GetLight(m_nSelectedLight).colour)
        return;
    parameters.SetLight(m_nSelectedLight, light);
    RunThreeDCmd(parameters);
    RefreshLights();
}

// Builds the items afresh at each call. The update handler compares their number with the list on
// the bar, and the choice handler turns a position into data through them, so the order must be
// stable between the two.
std::vector<std::pair<CString, int>> ThreeDTool::GetListItems(UINT id)
{
    std::vector<std::pair<CString, int>> items;
    switch (id) {
    case kPageList: {
        // In the order of the Page enum, because the index is the item's data.
        const char16_t* const names[] = {u"Bevel", u"Lights", u"Lathe", u"Texture", u"View", u"Material"};
        for (int i = 0; i < 6; ++i)
            items.emplace_back(CString(names[i]), i);
        break;
    }
    case kProfileList:
        for (const Profile& profile : kProfiles)
            items.emplace_back(CString(profile.name), profile.data);
        break;
    case kLightList:
        // The text counts from 1, the data from 0.
        for (int i = 0; i < Parameters::LightCount; ++i)
            items.emplace_back(CString(QStringLiteral("Light %1").arg(i + 1)), i);
        break;
    case kProjectionList:
        items = {{CString(u"Front"), Parameters::ProjectFront},
                 {CString(u"Side"), Parameters::ProjectSide},
                 {CString(u"Wrap"), Parameters::ProjectWrap}};
        break;
    case kOrientationList: {
        items = {{CString(u"Horizontal"), Parameters::OrientHorizontal},
                 {CString(u"Vertical"), Parameters::OrientVertical}};
        const ThreeDObject* object = GetThreeDObject();
        // A wrapped texture does not offer Both. The list then has two items instead of three, and
        // this change in number makes the update handler fill it again.
        if (!object || object->GetParameters().GetTexture().projection != Parameters::ProjectWrap)
            items.emplace_back(CString(u"Both"), Parameters::OrientBoth);
        break;
    }
    default:
        break;
    }
    return items;
}

// Returns a position in the list, with -1 for no choice.
int ThreeDTool::GetListSelection(UINT id)
{
    switch (id) {
    case kPageList:
        return m_nPage;
    case kLightList:
        return m_nSelectedLight;
    case kProjectionList:
    case kOrientationList:
        if (const ThreeDObject* object = GetThreeDObject()) {
            const Parameters::Texture& texture = object->GetParameters().GetTexture();
            // The stored value serves directly as the position, so GetListItems has to keep these
            // items in the order of their constants.
            return id == kProjectionList ? texture.projection : texture.orientation;
        }
        return -1;
    case kProfileList:
        if (ThreeDObject* object = GetThreeDObject())
            for (std::size_t i = 0; i < std::size(kProfiles); ++i)
                if (kProfiles[i].kind == object->GetParameters().GetBevelKind())
                    return int(i);
        return -1;
    default:
        return -1;
    }
}

// Takes item data, not a position. Page and light only change the state of the tool; the other
// lists change the object, with a step each. Data outside a list's range and a choice already in
// force on the object are ignored.
void ThreeDTool::ChooseListItem(UINT id, int data)
{
    switch (id) {
    case kPageList:
        if (data < PageBevel || data > PageMaterial)
            return;
        m_nPage = data;
        // Each page has its own controls, so the bar has to be rebuilt.
        RefreshContextToolbar(true);
        return;
    case kLightList:
        if (data < 0 || data >= Parameters::LightCount)
            return;
        // Nothing is recorded here: the light edits show the newly chosen light at their next
        // update.
        m_nSelectedLight = data;
        return;
    case kProfileList: {
        ThreeDObject* object = GetThreeDObject();
        const auto* profile = std::find_if(std::begin(kProfiles), std::end(kProfiles),
                                           [data](const Profile& p) { return p.data == data; });
        // The end test must come before the profile is read. Choosing the kind already set would
        // only add an empty step.
        if (!object || profile == std::end(kProfiles) || profile->kind == object->GetParameters().GetBevelKind())
            return;
        Parameters parameters = object->GetParameters();
        parameters.SetBevelKind(profile->kind);
        RunThreeDCmd(parameters);
        return;
    }
    case kProjectionList:
    case kOrientationList: {
        ThreeDObject* object = GetThreeDObject();
        if (!object)
            return;
        Parameters parameters = object->GetParameters();
        Parameters::Texture texture = parameters.GetTexture();
        if (id == kProjectionList) {
            if (data < Parameters::ProjectFront || data > Parameters::ProjectWrap || data == texture.projection)
                return;
            texture.projection = data;
            // A wrap cannot lie both ways.
            if (data == Parameters::ProjectWrap && texture.orientation == Parameters::OrientBoth)
                texture.orientation = Parameters::OrientHorizontal;
        } else {
            // The same rule from the other side: Both is refused while the texture is wrapped.
            if (data < Parameters::OrientHorizontal || data > Parameters::OrientBoth || data == texture.orientation ||
                (data == Parameters::OrientBoth && texture.projection == Parameters::ProjectWrap))
                return;
            texture.orientation = data;
        }
        parameters.SetTexture(texture);
        RunThreeDCmd(parameters);
        return;
    }
    default:
        return;
    }
}

void ThreeDTool::RemoveThreeD()
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection || !GetThreeDObject())
        return;
    // Must come before the command: once the effect is removed, GetThreeDObject may find nothing
    // and no area could be worked out.
    InvalidateObjectArea();
    CmdTransaction transaction(view->GetDornelDoc(), CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ThreeDCmd(ThreeDCmd::Remove)), selection);
}

// Works on every selected object, not just on a single 3-D one, and puts all the commands into one
// transaction.
void ThreeDTool::ResetDefaults()
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection || selection->IsEmpty())
        return;
    InvalidateObjectArea();
    // The loop runs over a copy, so a command that alters the live selection cannot disturb the
    // count or the order.
    const Selection objects(*selection);
    CmdTransaction transaction(view->GetDornelDoc(), CString());
    for (int i = 0; i < objects.GetCount(); ++i) {
        DrawObject* object = objects.GetAt(i);
        // The defaults are worked out for each object separately, so each command gets a selection
        // holding that object alone.
        Selection one(view->GetDornelDoc(), object);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ThreeDCmd(ThreeDCmd::DefaultParametersFor(*object))),
                                   &one);
    }
}

// ---- The bar ----

void ThreeDTool::BuildContextToolbar()
{
    // The old controls go first, since this also runs when another page is chosen.
    ClearContextToolbar();
    const UINT head[] = {kRemove, 0, kResetDefaults, 0, kPageList, 0};
    for (const UINT id : head)
        AddContextControl(id);
    // Indexed by the Page value, so the rows must stay in the order of that enum.
    static const std::vector<UINT> kPages[] = {
        {kProfileList, 0, kBevelEdit, 0, kDepthLabel, kDepth, kInnerLabel, kInner, kOuterLabel, kOuter},
        {kLightList, kActive, kColour, kInvert, kAngleLabel, kAngle, kElevateLabel, kElevate},
        {kLatheEdit, 0, kExtrudeLabel, kExtrude, kOuterLabel, kOuter},
        {kProjectionLabel, kProjectionList, kOrientationLabel, kOrientationList, kTile, kAxial, kRadial},
        {kLensLabel, kLens, kRotationXLabel, kRotationX, kRotationYLabel, kRotationY, kRotationZLabel, kRotationZ},
        {kBaseLabel, kBase, kHighlightLabel, kHighlight, kShininessLabel, kShininess, kAmbientLabel, kAmbient},
    };
    // The clamp keeps the index within the six rows.
    for (const UINT id : kPages[std::clamp(m_nPage, 0, 5)])
        AddContextControl(id);
}

// Gives an edit its range. It reads the pointer from m_edits, so the update handler has to store
// the edit there before calling.
void ThreeDTool::SetUpField(UINT id)
{
    // Ranges in the units the edits show: centimetres, degrees, percent.
    struct Range
    {
        UINT id;
        int minimum;
        int maximum;
        int unit;
    };
    // Rounded up because the range takes whole numbers: a limit of 3 inches is 7.62 cm and gives
    // 8. Rounding down would put the last part of the permitted length out of reach.
    const int bevel = int(std::ceil(Centimetres(m_nMaxBevel)));
    const int extrusion = int(std::ceil(Centimetres(m_nMaxExtrusion)));
    // These bounds go with the clamps in ApplyValue; change both together.
    const Range ranges[] = {{kDepth, 0, bevel, 0},     {kInner, 0, bevel, 0},     {kExtrude, 0, extrusion, 0},
                            {kAngle, 0, 360, 6},       {kElevate, 0, 90, 6},      {kLens, 10, 90, 12},
                            {kRotationX, -85, 85, 12}, {kRotationY, -85, 85, 12}, {kRotationZ, 0, 359, 12},
                            {kBase, 0, 100, 9},        {kHighlight, 0, 100, 9},   {kShininess, 0, 100, 9},
                            {kAmbient, 0, 100, 9}};
    // Runs at every update of an edit, so the range is set only when it differs from the one in
    // place.
    for (const Range& range : ranges)
        if (range.id == id)
            if (CXTPUnitEdit* edit = m_edits[id];
                edit && (edit->GetMinimum() != range.minimum || edit->GetMaximum() != range.maximum))
                edit->SetRange(range.minimum, range.maximum, range.unit);
}

void ThreeDTool::OnContextControlCreated(ContextControlCreate* record)
{
    SelectTool::OnContextControlCreated(record);
}

// Connects the control ids to the methods of the tool. Update handlers read the present selection
// whenever they run, so the bar follows it without being told of changes.
void ThreeDTool::RegisterToolbarCommands()
{
    CMessageMap& map = GetMessageMap();
    // Copied by value into the handlers below, as they outlive this function.
    const auto selected = [this] { return GetThreeDObject() != nullptr; };
    map.OnCommand(kRemove, [this] { RemoveThreeD(); });
    map.OnUpdate(kRemove, [selected](CCmdUI* ui) { ui->Enable(selected()); });
    map.OnCommand(kResetDefaults, [this] { ResetDefaults(); });
    map.OnUpdate(kResetDefaults, [this](CCmdUI* ui) {
        Selection* selection = GetSelection();
        ui->Enable(selection && !selection->IsEmpty());
    });
    // The lists: filled once, showing the current choice.
    for (const UINT id : {kPageList, kProfileList, kLightList, kProjectionList, kOrientationList}) {
        map.OnUpdate(id, [this, id, selected](CCmdUI* ui) {
            // A page can be chosen without a 3-D object; the other lists need one.
            ui->Enable(id == kPageList || selected());
            if (auto* box = dynamic_cast<CXTPControlComboBox*>(ControlOf(ui))) {
                const auto items = GetListItems(id);
                // Only the number of items is compared. That is enough because the texts under an
                // id are fixed, apart from the orientation list gaining or losing its last entry.
                if (box->GetCount() != int(items.size())) {
                    box->ResetContent();
                    for (const auto& item : items)
                        box->AddString(item.first.ToQString());
                }
                box->SetCurSel(GetListSelection(id));
            }
        });
        // A choice made in the list reaches the tool as the control's
        // execution; an editable list also reports its committed choice.
        for (const int code : {int(CXTPControlEdit::kNotifyCommitted), int(CXTPControl::kNotifyExecuted)})
            map.OnNotify(id, code, [this, id](CmdNotifyInfo& info) {
                const auto* box = dynamic_cast<const CXTPControlComboBox*>(static_cast<CXTPControl*>(info.m_pData));
                const auto* list = box ? qobject_cast<const QComboBox*>(box->GetWidget()) : nullptr;
                // Prefers the index of the Qt list, then the control's own, and -1 when the sender
                // is no combo box.
                const int chosen = list ? list->currentIndex() : box ? box->GetCurSel() : -1;
                const auto items = GetListItems(id);
                // Choosing a page rebuilds the bar, this list with it: not
                // while the list is telling of the choice.
                if (chosen >= 0 && chosen < int(items.size()))
                    if (DornelView* view = GetDornelView())
                        QTimer::singleShot(0, view, [this, id, data = items[std::size_t(chosen)].second] {
                            // Runs from the event loop after the notification has returned. The
                            // data was copied when the choice was made, and Qt drops the call if
                            // the view is destroyed first.
                            ChooseListItem(id, data);
                        });
                info.m_lResult = 1;
            });
    }
    // The numeric edits: the value shown unless it is being typed; a typed
    // value and a committed one both apply.
    for (const UINT id : kEdits) {
        map.OnUpdate(id, [this, id, selected](CCmdUI* ui) {
            // Depth and Inner stay open, as the bevel page first shows them.
            bool enabled = selected() || id == kDepth || id == kInner;
            // A light's angles can be edited only while that light is switched on, whatever the
            // general rule above says.
            if (id == kAngle || id == kElevate)
                enabled = IsLightEnabled(m_nSelectedLight);
            ui->Enable(enabled);
            auto* edit = dynamic_cast<CXTPUnitEdit*>(ControlOf(ui));
            // Stored before SetUpField, which looks it up there; it is null when the control is
            // not a unit edit.
            m_edits[id] = edit;
            SetUpField(id);
            const bool viewEdit = id == kLens || id == kRotationX || id == kRotationY || id == kRotationZ;
            // An edit with the keyboard focus is left alone, or the update would overwrite
            // half-typed text. After an angle has been typed, the lens and rotation edits keep
            // their text until a drag or a new activation clears the flag.
            if (edit && enabled && !(edit->GetWidget() && edit->GetWidget()->hasFocus()) &&
                !(viewEdit && m_bRotationTyped))
                edit->SetValue(GetShownValue(id));
        });
        for (const int code : {int(CXTPControlEdit::kNotifyCommitted), CXTPUnitEdit::kNotifyChanging})
            map.OnNotify(id, code, [this, id](CmdNotifyInfo& info) {
                const auto* edit = dynamic_cast<const CXTPUnitEdit*>(static_cast<CXTPControl*>(info.m_pData));
                double value = 0;
                // Text that does not make a number is passed over, and the object keeps its last
                // value.
                if (edit && edit->GetValue(value))
                    ApplyValue(id, value);
                info.m_lResult = 1;
            });
    }
    map.OnCommand(kActive, [this] { ToggleFlag(kActive); });
    map.OnUpdate(kActive, [this, selected](CCmdUI* ui) {
        ui->Enable(selected() && m_nSelectedLight < Parameters::LightCount);
        ui->SetCheck(IsLightEnabled(m_nSelectedLight) ? 1 : 0);
    });
    map.OnCommand(kInvert, [this] { ToggleFlag(kInvert); });
    map.OnUpdate(kInvert, [this](CCmdUI* ui) {
        ui->Enable(IsLightEnabled(m_nSelectedLight));
        // A light that is off does not show as inverted, even if its direction points that way.
        ui->SetCheck(IsLightEnabled(m_nSelectedLight) && IsLightInverted(m_nSelectedLight) ? 1 : 0);
    });
    map.OnCommand(kColour, [this] { ChooseLightColour(); });
    map.OnUpdate(kColour, [this](CCmdUI* ui) { ui->Enable(IsLightEnabled(m_nSelectedLight)); });
    // Gives -1 when no 3-D object is selected, so the buttons can tell that from a real
    // projection.
    const auto projection = [this] {
        const ThreeDObject* object = GetThreeDObject();
        return object ? object->GetParameters().GetTexture().projection : -1;
    };
    for (const UINT id : {kTile, kAxial, kRadial}) {
        map.OnCommand(id, [this, id] { ToggleFlag(id); });
        map.OnUpdate(id, [this, id, projection](CCmdUI* ui) {
            const int shown = projection();
            // Matches the conditions in ToggleFlag: the radial flip needs a wrap, the other two
            // any projection but Front.
            ui->Enable(id == kRadial ? shown == Parameters::ProjectWrap : shown > Parameters::ProjectFront);
            const ThreeDObject* object = GetThreeDObject();
            const Parameters::Texture texture = object ? object->GetParameters().GetTexture() : Parameters::Texture();
            // Tile shows pressed while tiling is off; the two flips show pressed while they are
            // on.
            const bool pressed = id == kTile ? !texture.tile : id == kAxial ? texture.axialFlip : texture.radialFlip;
            ui->SetCheck(object && pressed ? 1 : 0);
        });
    }
    // The profile dialog gives its curve to the selection itself.
    for (const UINT id : {kBevelEdit, kLatheEdit}) {
        // Both buttons open the same dialog on the object's present parameters; the id decides
        // whether it edits the bevel or the lathe profile.
        map.OnCommand(id, [this, id] {
            DornelView* view = GetDornelView();
            const ThreeDObject* object = GetThreeDObject();
            if (!view || !object)
                return;
            CProfileCurveDlg dialog(object->GetParameters(),
                                    id == kBevelEdit ? CProfileCurveDlg::Bevel : CProfileCurveDlg::Lathe,
                                    view->GetDornelDoc(), GetSelection());
            dialog.SetStandardTexts();
            dialog.DoModal();
        });
        map.OnUpdate(id, [selected](CCmdUI* ui) { ui->Enable(selected()); });
    }
    // What the parameter set has no field for stays disabled.
    map.OnUpdate(kOuter, [](CCmdUI* ui) { ui->Enable(FALSE); });
}
