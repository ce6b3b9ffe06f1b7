/*
 * Provides one row of the filter effect attribute: its label, its value as text, whether it is
 * enabled, and how its cell is painted. A component is identified by its numeric id; the value
 * itself is read from the parent attribute's layer effects on each request, so a component without
 * a parent has a label but an empty value. The value path runs from the id to its range, from the
 * range's slot to the effect, and then through helpers chosen by the effect's runtime type. Root
 * ids stand for a whole effect and are painted as enabled or disabled.
 */
#include "model/styles/ObStyleAtt_FilterEffectComponent.h"

#include <QBrush>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "model/styles/FilterEffectRanges.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"
#include "model/styles/ObStyleCellPainting.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CBevelEffect.h"
#include "platform/raster/CBlurredAlphaEffect.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/COutlineEffect.h"
#include "platform/raster/CReflectionEffect.h"
#include "platform/raster/CShadowEffect.h"

// With the versionable flag, an archive holding another schema number is handed to Serialize
// instead of being rejected on load. This number is separate from kComponentSchema, which
// Serialize handles itself.
IMPLEMENT_SERIAL(ObStyleAtt_FilterEffectComponent, ObStyleAtt_Component, VERSIONABLE_SCHEMA | 10)

const AttributeTable<ObStyleAtt_FilterEffectComponent>& ObStyleAtt_FilterEffectComponent::GetAttributeTable()
{
    // Built on the first call and shared afterwards. It names the base class table as its parent
    // and adds no entries here.
    static const AttributeTable<ObStyleAtt_FilterEffectComponent> table(
        RUNTIME_CLASS(ObStyleAtt_FilterEffectComponent), &ObStyleAtt_Component::GetAttributeTable());
    return table;
}

namespace {

using FilterEffectRanges::EffectRange;
using FilterEffectRanges::IsRootId;
using FilterEffectRanges::RangeFor;

constexpr int kComponentSchema = 1;
// The id a default-constructed component starts with; serial creation needs that constructor.
// Until another id is set, such a component is labelled "Blend Mode".
constexpr int kEmptyComponentId = 402;

struct Label
{
    int id;
    const char16_t* text;
};

// Searched by id, so gaps are harmless and order doesn't affect the result as long as ids stay
// unique. Texts do repeat (577 and 578 are both "Function"), so a label can't be used to identify
// a row.
constexpr Label kLabels[] = {
    {401, u"Drop Shadow"},
    {402, u"Blend Mode"},
    {403, u"Opacity"},
    {404, u"Blur"},
    {405, u"Distance"},
    {406, u"Intensity"},
    {407, u"Horizontal Scale"},
    {408, u"Vertical Scale"},
    {409, u"Angle"},
    {410, u"Horizontal Shear"},
    {411, u"Color"},
    {412, u"Lock"},
    {413, u"Vertical Shear"},
    {415, u"Reflection"},
    {416, u"Height"},
    {417, u"Opacity"},
    {418, u"Offset"},
    {419, u"Blur"},
    {425, u"Inner Shadow"},
    {426, u"Blend Mode"},
    {427, u"Opacity"},
    {428, u"Blur"},
    {429, u"Distance"},
    {430, u"Intensity"},
    {431, u"X Scale"},
    {432, u"Y Scale"},
    {433, u"Angle"},
    {434, u"Shear X"},
    {435, u"Color"},
    {450, u"Inner Glow"},
    {451, u"Blend Mode"},
    {452, u"Opacity"},
    {453, u"Blur"},
    {454, u"Intensity"},
    {455, u"Color"},
    {475, u"Outer Glow"},
    {476, u"Blend Mode"},
    {477, u"Opacity"},
    {478, u"Blur"},
    {479, u"Intensity"},
    {480, u"Color"},
    {500, u"Bevel & Emboss"},
    {501, u"Shading"},
    {502, u"Highlight Blend"},
    {503, u"Highlight Color"},
    {504, u"Highlight Opacity"},
    {505, u"Shadow Blend"},
    {506, u"Shadow Color"},
    {507, u"Shadow Opacity"},
    {525, u"Misc"},
    {526, u"Blur"},
    {527, u"Depth"},
    {528, u"Soften"},
    {529, u"Angle"},
    {530, u"Elevation"},
    {531, u"Style"},
    {550, u"Color Fill"},
    {551, u"Blend Mode"},
    {552, u"Color"},
    {553, u"Opacity"},
    {560, u"Blur"},
    {561, u"Type"},
    {562, u"Intensity"},
    {563, u"Radius"},
    {564, u"Distance"},
    {565, u"Angle"},
    {566, u"XPos"},
    {567, u"YPos"},
    {568, u"Clip to object"},
    {569, u"Opacity"},
    {575, u"3D Effects"},
    {576, u"3D Bump Map"},
    {577, u"Function"},
    {578, u"Function"},
    {579, u"X Scale"},
    {580, u"Y Scale"},
    {581, u"Bias"},
    {582, u"Gain"},
    {583, u"Wavelength"},
    {584, u"Amplitude"},
    {585, u"Seed"},
    {586, u"Clipping"},
    {625, u"Misc"},
    {626, u"Z Depth"},
    {627, u"B Depth"},
    {635, u"Transparency"},
    {636, u"Minimum"},
    {637, u"Maximum"},
    {650, u"2D Bump Map"},
    {651, u"Depth"},
    {652, u"Scale"},
    {653, u"X Curvature"},
    {654, u"Y Curvature"},
    {655, u"Pattern"},
    {656, u"Flip Flop"},
    {675, u"3D Pattern Map"},
    {676, u"Function"},
    {677, u"Function"},
    {678, u"X Scale"},
    {679, u"Y Scale"},
    {680, u"Bias"},
    {681, u"Gain"},
    {682, u"Wavelength"},
    {683, u"Amplitude"},
    {684, u"Seed"},
    {685, u"Clipping"},
    {700, u"Misc"},
    {701, u"Blend Mode"},
    {702, u"Opacity"},
    {703, u"Depth"},
    {704, u"Displacement"},
    {705, u"Soften"},
    {706, u"Gradient"},
    {707, u"Transparency"},
    {725, u"2D Pattern Map"},
    {726, u"Blend Mode"},
    {727, u"Opacity"},
    {728, u"Displacement"},
    {729, u"Scale"},
    {730, u"X Curvature"},
    {731, u"Y Curvature"},
    {732, u"Pattern"},
    {733, u"Flip Flop"},
    {750, u"3D Lighting"},
    {751, u"Material"},
    {752, u"Diffuse"},
    {753, u"Specular"},
    {754, u"Color"},
    {755, u"Shininess"},
    {775, u"Light"},
    {776, u"Ambient"},
    {779, u"Ambient Color"},
    {782, u"Blur"},
    {783, u"Depth"},
    {791, u"Reflection Map"},
    {792, u"Scale"},
    {793, u"Rotation"},
    {794, u"Blend mode"},
    {795, u"Opacity"},
    {796, u"Pattern"},
    {800, u"Misc"},
    {801, u"Soften"},
    {810, u"Outline"},
    {811, u"Blend Mode"},
    {812, u"Opacity"},
    {813, u"Width"},
    {814, u"Alignment"},
    {815, u"Fill"},
    {825, u"Feather"},
    {826, u"Opacity"},
    {827, u"Blur"},
};

// Point-light labels carry the light's number.
struct NumberedLabel
{
    // The position in this array gives the light's number, so the ids must stay in light order.
    int ids[3];
    const char16_t* format;
};
constexpr NumberedLabel kLightLabels[] = {
    {{777, 784, 787}, u"Angel %d"},
    {{778, 785, 788}, u"Elevation %d"},
    {{780, 786, 789}, u"Point Color %d"},
};

} // namespace

// ---------------------------------------------------------------- components

ObStyleAtt_FilterEffectComponent::ObStyleAtt_FilterEffectComponent()
    : ObStyleAtt_Component(nullptr, kEmptyComponentId)
{
}

// Takes over the id and leaves the parent link alone. No value needs copying, because GetValueText
// looks it up through the parent.
void ObStyleAtt_FilterEffectComponent::CopyFrom(const ObStyleAtt_FilterEffectComponent& other)
{
    m_nKindId = other.m_nKindId;
}

// Tries the fixed labels first, then the numbered ones. Id 784 is at index 1 of the first numbered
// entry, so the "%d" there becomes 2. An id in neither table, such as 414, gives an empty label.
CString ObStyleAtt_FilterEffectComponent::GetLabel() const
{
    for (const Label& label : kLabels) {
        if (label.id == m_nKindId)
            return CString(label.text);
    }
    for (const NumberedLabel& label : kLightLabels) {
        for (int i = 0; i < 3; ++i) {
            if (label.ids[i] == m_nKindId)
                return CString(
                    QString::fromUtf16(label.format).replace(QStringLiteral("%d"), QString::number(i + 1)));
        }
    }
    return CString();
}

namespace {

// Indexed directly by the blend mode number, so the repeated names hold places: modes 10 to 14 all
// read "Exclusion", and dropping one would shift "Color" away from 15 and every name after it.
constexpr const char16_t* kBlendModeNames[] = {
    u"Normal",
    u"Multiply",
    u"Dodge",
    u"Burn",
    u"Screen",
    u"Lighten",
    u"Darken",
    u"Hue",
    u"Saturation",
    u"Difference",
    u"Exclusion",
    u"Exclusion",
    u"Exclusion",
    u"Exclusion",
    u"Exclusion",
    u"Color",
    u"Luminance",
    u"Luminance",
    u"Clear",
    u"Dodge Shadows",
    u"Dodge Midtones",
    u"Dodge Highlights",
    u"Burn Shadows",
    u"Burn Midtones",
    u"Burn Highlights",
    u"Add",
    u"Subtract",
    u"Divide",
    u"And",
    u"Or",
    u"Xor",
    u"Clone",
    u"Red Eye",
};

// Angles are held in radians and shown in degrees: 0.7854 becomes 45.00.
constexpr double kRadiansToDegrees = 57.29577951308232;
// Effect lengths are pixels at 96 per inch; the editor shows points.
constexpr double kPixelsToPoints = 0.75;

bool IsIn(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The format must consume exactly one double, since the arguments of a printf-style call are not
// converted to match it. A literal percent sign is written "%%".
CString Text(const char* format, double value)
{
    return CString(QString::asprintf(format, value));
}

// A mode outside the table gives empty text instead of reading past the array.
CString BlendModeName(int mode)
{
    if (mode < 0 || mode >= static_cast<int>(std::size(kBlendModeNames)))
        return CString();
    return CString(kBlendModeNames[mode]);
}

// The value of a property of the blended effects (blend mode, opacity,
// colour) and of the blurred ones (blur, intensity); null when the id is
// none of these.
bool BlendedValue(int id, const CLayerEffect& effect, CString& text)
{
    // The result says whether the id was handled here, not whether there is text: an unknown blend
    // mode returns true with an empty string, and the caller then stops looking. False leaves the
    // text untouched and lets the type-specific helpers try.
    const auto* blended = dynamic_cast<const CBlendedEffect*>(&effect);
    if (!blended)
        return false;
    if (IsIn(id, {402, 426, 451, 476, 551, 811})) {
        text = BlendModeName(blended->GetBlendMode());
        return true;
    }
    if (IsIn(id, {403, 427, 452, 477, 553, 812})) {
        // Opacity here runs from 0 to 255, so 128 gives 50.2 and is shown as "50%".
        text = Text("%.0f%%", std::round(blended->GetOpacity() * 100.0 / 255.0));
        return true;
    }
    if (IsIn(id, {411, 435, 455, 480, 552})) {
        text = u"Color";
        return true;
    }
    // Tested after the blended properties, so an effect that is blended but not blurred still gets
    // its mode, opacity and colour.
    const auto* blurred = dynamic_cast<const CBlurredAlphaEffect*>(&effect);
    if (!blurred)
        return false;
    if (IsIn(id, {404, 428, 453, 478})) {
        // A radius of 8 pixels is shown as "6.00pt".
        text = Text("%.2fpt", blurred->GetRadius() * kPixelsToPoints);
        return true;
    }
    if (IsIn(id, {406, 430, 454, 479})) {
        text = Text("%.2f", blurred->GetIntensity());
        return true;
    }
    return false;
}

// Drop shadow and inner shadow share one class, so their ids are paired per property. Lock (412)
// and vertical shear (413) exist for the drop shadow alone. Blend mode, opacity, colour, blur and
// intensity are expected to have been answered by BlendedValue already.
CString ShadowValue(int id, const CShadowEffect& shadow)
{
    switch (id) {
    case 405:
    case 429:
        return Text("%.2fpt", shadow.GetDistance() * kPixelsToPoints);
    case 407:
    case 431:
        return Text("%.2fx", shadow.GetScaleX());
    case 408:
    case 432:
        return Text("%.2fx", shadow.GetScaleY());
    case 409:
    case 433:
        return Text("%.2f\u00B0", shadow.GetAngle() * kRadiansToDegrees);
    case 410:
    case 434:
        return Text("%.2f", shadow.GetShearX());
    case 412:
        return CString(u"Lock");
    case 413:
        return Text("%.2f", shadow.GetShearY());
    default:
        return CString();
    }
}

// Highlight and shadow each have their own blend mode and opacity, which is why they are handled
// here and not in BlendedValue. Ids without a value of their own, such as 501, give empty text.
CString BevelValue(int id, const CBevelEffect& bevel)
{
    switch (id) {
    case 502:
        return BlendModeName(bevel.GetHighlightBlend());
    case 505:
        return BlendModeName(bevel.GetShadowBlend());
    case 503:
    case 506:
        return CString(u"Color");
    case 504:
        return Text("%.0f%%", std::round(bevel.GetHighlightOpacity() * 100.0 / 255.0));
    case 507:
        return Text("%.0f%%", std::round(bevel.GetShadowOpacity() * 100.0 / 255.0));
    case 526:
        return Text("%.2fpt", bevel.GetBlur() * kPixelsToPoints);
    case 527:
        return Text("%.2fpt", bevel.GetDepth() * kPixelsToPoints);
    case 528:
        // Scaled by 100 but shown without a percent sign: 0.5 reads "50.00".
        return Text("%.2f", bevel.GetSoften() * 100.0);
    case 529:
        return Text("%.2f\u00B0", bevel.GetAngle() * kRadiansToDegrees);
    case 530:
        return Text("%.2f\u00B0", bevel.GetElevation() * kRadiansToDegrees);
    case 531:
        return bevel.GetStyleName();
    default:
        return CString();
    }
}

// Each block answers its own ids and otherwise falls through, so an unmatched type or id ends in
// the empty string at the bottom.
CString OtherValue(int id, const CLayerEffect& effect)
{
    if (const auto* feather = dynamic_cast<const CFeatherEffect*>(&effect)) {
        if (id == 826)
            return Text("%.0f%%", std::round(feather->GetOpacity() * 100.0 / 255.0));
        if (id == 827)
            return Text("%.2fpt", feather->GetBlur() * kPixelsToPoints);
    }
    if (const auto* outline = dynamic_cast<const COutlineEffect*>(&effect)) {
        if (id == 813)
            return Text("%.2fpt", outline->GetWidth() * kPixelsToPoints);
        if (id == 814) {
            static constexpr const char16_t* kAlignments[] = {u"Outer", u"Center", u"Inner"};
            const int alignment = outline->GetAlignment();
            // The number is checked before it indexes the three names; one out of range shows
            // nothing.
            return alignment >= 0 && alignment < 3 ? CString(kAlignments[alignment]) : CString();
        }
        // The outline is filled with its one colour.
        if (id == 815)
            return CString(u"Solid");
    }
    if (const auto* reflection = dynamic_cast<const CReflectionEffect*>(&effect)) {
        switch (id) {
        case 416:
            return Text("%.1f", reflection->GetHeight() * 100.0);
        case 417:
            // Reflection opacity is a fraction, unlike the 0 to 255 scale of the feather and the
            // blended effects: 0.5 reads "50.0".
            return Text("%.1f", reflection->GetOpacity() * 100.0);
        case 418:
            return Text("%.2f", reflection->GetOffset());
        case 419:
            return Text("%.2fpt", reflection->GetBlur() * kPixelsToPoints);
        default:
            break;
        }
    }
    return CString();
}

} // namespace

// Empty text comes back when any link is absent: the parent, its effects, a range for the id, or
// an effect in that range's slot. The type checks matter as well as the id, because each helper
// reads members of one concrete class. For id 429, BlendedValue declines and ShadowValue supplies
// the distance.
CString ObStyleAtt_FilterEffectComponent::GetValueText() const
{
    const auto* parent = dynamic_cast<const ObStyleAtt_FilterEffect*>(m_pParent);
    const EffectRange* range = RangeFor(m_nKindId);
    if (!parent || !parent->GetLayerEffects() || !range)
        return CString();
    const CLayerEffect* effect = parent->GetLayerEffects()->GetEffect(range->slot);
    if (!effect)
        return CString();
    CString text;
    // Runs before the type-specific helpers because the properties it covers are shared by several
    // effect classes; ShadowValue has no case for them.
    if (BlendedValue(m_nKindId, *effect, text))
        return text;
    if (const auto* shadow = dynamic_cast<const CShadowEffect*>(effect))
        return ShadowValue(m_nKindId, *shadow);
    if (const auto* bevel = dynamic_cast<const CBevelEffect*>(effect))
        return BevelValue(m_nKindId, *bevel);
    return OtherValue(m_nKindId, *effect);
}

// A root row stays enabled even while its effect is off; the property rows follow the state of
// their effect.
bool ObStyleAtt_FilterEffectComponent::IsEnabled() const
{
    return IsRootId(m_nKindId) || EffectEnabled();
}

// Also paints, despite returning a rectangle: for a root id it fills the cell and writes the state
// text. The rectangle is returned unchanged in every case, and other ids draw nothing here.
CRect ObStyleAtt_FilterEffectComponent::GetValueRect(QPainter& dc, const CRect& rect) const
{
    if (!IsRootId(m_nKindId))
        return rect;
    const bool enabled = EffectEnabled();
    // Left to right, from the cell's background to the window colour mixed
    // with the highlight (enabled) or the button face (disabled).
    const QPalette palette = QGuiApplication::palette();
    const QColor window = palette.color(QPalette::Base);
    const QColor end = enabled ? BlendColours(window, palette.color(QPalette::Highlight), 0.3)
                               : BlendColours(window, palette.color(QPalette::Button), 0.2);
    CRect column = rect;
    // The fill reaches 3 units beyond the cell on each side, while the text below keeps to the
    // original rectangle.
    column.InflateRect(3, 3);
    const QRect area = ObStyleCellPainting::ToQRect(column);
    // Both points have the same y, so the colour changes horizontally only. The end uses left plus
    // width because QRect's right() is one pixel short of that edge.
    QLinearGradient gradient(area.left(), 0, area.left() + area.width(), 0);
    gradient.setColorAt(0, GetCellBackground());
    gradient.setColorAt(1, end);
    // The fill must come before the text, which it would otherwise cover.
    dc.fillRect(area, QBrush(gradient));
    DrawCellText(CString(enabled ? u"Enabled" : u"Disabled"), dc, rect, false);
    return rect;
}

// Asks the parent, which maps the id to its effect. Without a parent of the expected type the
// answer is false, so a root row then reads "Disabled".
bool ObStyleAtt_FilterEffectComponent::EffectEnabled() const
{
    const auto* parent = dynamic_cast<const ObStyleAtt_FilterEffect*>(m_pParent);
    return parent && parent->IsEffectEnabledFor(m_nKindId);
}

// The copy keeps the id but has no parent, so its value stays empty until it is attached to an
// attribute. It is allocated with new and handed over as a raw pointer.
ObStyleAtt* ObStyleAtt_FilterEffectComponent::CreateCopy() const
{
    return new ObStyleAtt_FilterEffectComponent(nullptr, m_nKindId);
}

void ObStyleAtt_FilterEffectComponent::Serialize(CArchive& ar)
{
    // The component's own schema precedes the base record in the archive. The same order serves
    // reading and writing, so swapping the two calls would break existing files.
    VCFF::SerializeSchema(ar, kComponentSchema, kComponentSchema);
    ObStyleAtt_Component::Serialize(ar);
}
