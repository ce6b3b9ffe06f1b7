#include "model/styles/ObStyleAtt_FilterEffect.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "model/DrawObject.h"
#include "model/PropertyFunctions.h"
#include "model/Selection.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleComponentList.h"
#include "model/styles/ObStyleEditTree.h"
#include "platform/common/VCFF.h"
#include "platform/common/VCRect.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CBevelEffect.h"
#include "platform/raster/CBlurredAlphaEffect.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/COutlineEffect.h"
#include "platform/raster/CReflectionEffect.h"
#include "platform/raster/CShadowEffect.h"

IMPLEMENT_SERIAL(ObStyleAtt_FilterEffectComponent, ObStyleAtt_Component, VERSIONABLE_SCHEMA | 10)
IMPLEMENT_SERIAL(ObStyleAtt_FilterEffect, ObStyleAtt_Object, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kComponentSchema = 1;
constexpr int kSchema = 2;
constexpr int kEmptyComponentId = 402;
constexpr const char16_t* kReferenceKey = u"ScalableSource";
constexpr const char16_t* kEffectsKey = u"LayerEffects";
constexpr const char16_t* kComponentsKey = u"Components";
constexpr const char16_t* kDescription = u"FilterEffects";

// The ids a style may define for filter effects.
constexpr int kFirstEffectId = 401;
constexpr int kLastEffectId = 828;

// The 3-D effect's root, and the lighting ids that records of schema 1
// lack right after it.
constexpr int kThreeDRootId = 575;
constexpr int kThreeDBlurId = 782;
constexpr int kThreeDDepthId = 783;

struct EffectRange
{
    int slot;
    int first; // the root: stands for the effect itself
    int last;
};

// In the order SyncIdsFromEffects walks them.
constexpr EffectRange kEffects[] = {
    {CLayerEffect::DropShadow, 401, 413}, {CLayerEffect::InnerShadow, 425, 435},
    {CLayerEffect::OuterGlow, 475, 480},  {CLayerEffect::InnerGlow, 450, 455},
    {CLayerEffect::Bevel, 500, 532},      {CLayerEffect::ThreeD, 575, 803},
    {CLayerEffect::ColourFill, 550, 553}, {CLayerEffect::Feather, 825, 827},
    {CLayerEffect::Outline, 810, 815},    {CLayerEffect::Reflection, 415, 419},
    {CLayerEffect::Blur, 560, 569},
};

// The order in which IsEffectEnabledFor looks an id up (ranges overlap).
constexpr int kLookupOrder[] = {4, 1, 3, 2, 0, 6, 5, 7, 10, 8, 9};

// The order in which the effects are merged onto an object.
constexpr int kMergeOrder[] = {
    CLayerEffect::DropShadow, CLayerEffect::InnerShadow, CLayerEffect::InnerGlow,  CLayerEffect::OuterGlow,
    CLayerEffect::Bevel,      CLayerEffect::ColourFill,  CLayerEffect::Blur,       CLayerEffect::ThreeD,
    CLayerEffect::Feather,    CLayerEffect::Outline,     CLayerEffect::Reflection,
};

// The component list, as inclusive ranges in order (782 and 783 occur
// twice: under the 3-D effect and again under its light).
constexpr int kComponentRanges[][2] = {
    {400, 400}, {401, 414}, {425, 436}, {450, 456}, {475, 481}, {500, 500}, {501, 508}, {525, 532},
    {533, 533}, {550, 554}, {575, 575}, {782, 782}, {783, 783}, {576, 576}, {577, 587}, {625, 628},
    {629, 629}, {650, 657}, {675, 675}, {676, 686}, {700, 708}, {709, 709}, {725, 734}, {635, 638},
    {791, 797}, {750, 750}, {751, 756}, {775, 790}, {800, 802}, {803, 803}, {804, 804}, {825, 828},
    {560, 570}, {810, 816}, {415, 420}, {829, 829},
};

struct Label
{
    int id;
    const char16_t* text;
};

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
    int ids[3];
    const char16_t* format;
};
constexpr NumberedLabel kLightLabels[] = {
    {{777, 784, 787}, u"Angel %d"},
    {{778, 785, 788}, u"Elevation %d"},
    {{780, 786, 789}, u"Point Color %d"},
};

const EffectRange* RangeFor(int id)
{
    for (int index : kLookupOrder) {
        const EffectRange& range = kEffects[index];
        if (id >= range.first && id <= range.last)
            return &range;
    }
    return nullptr;
}

bool IsRootId(int id)
{
    return std::any_of(std::begin(kEffects), std::end(kEffects),
                       [id](const EffectRange& r) { return r.first == id; });
}

const EffectRange& RangeOfSlot(int slot)
{
    return *std::find_if(std::begin(kEffects), std::end(kEffects),
                         [slot](const EffectRange& r) { return r.slot == slot; });
}

ObStyleAtt_FilterEffect::EffectsCommandMaker g_makeEffectsCommand = nullptr;

// ---------------------------------------------------------------- merging

// Copies one property from the style's effect onto the result's; lengths
// are multiplied by the factor.
struct PropertyCopy
{
    int id;
    void (*copy)(CLayerEffect& to, const CLayerEffect& from, double factor);
};

template <typename T> T& As(CLayerEffect& effect)
{
    return static_cast<T&>(effect);
}
template <typename T> const T& As(const CLayerEffect& effect)
{
    return static_cast<const T&>(effect);
}

// Blend mode, opacity and colour of the blended effects.
#define TESSARY_BLENDED(blend, opacity, colour)                                                              \
    {blend, [](CLayerEffect& t, const CLayerEffect& f,                                                       \
               double) { As<CBlendedEffect>(t).SetBlendMode(As<CBlendedEffect>(f).GetBlendMode()); }},       \
        {opacity, [](CLayerEffect& t, const CLayerEffect& f, double) {                                       \
             As<CBlendedEffect>(t).SetOpacity(As<CBlendedEffect>(f).GetOpacity());                           \
         }},                                                                                                 \
    {                                                                                                        \
        colour, [](CLayerEffect& t, const CLayerEffect& f, double) {                                         \
            As<CBlendedEffect>(t).SetColour(As<CBlendedEffect>(f).GetColour());                              \
        }                                                                                                    \
    }

// Blur radius (a length) and intensity of the blurred effects.
#define TESSARY_BLURRED(blur, intensity)                                                                     \
    {blur, [](CLayerEffect& t, const CLayerEffect& f, double k) {                                            \
         As<CBlurredAlphaEffect>(t).SetRadius(As<CBlurredAlphaEffect>(f).GetRadius() * k);                   \
     }},                                                                                                     \
    {                                                                                                        \
        intensity, [](CLayerEffect& t, const CLayerEffect& f, double) {                                      \
            As<CBlurredAlphaEffect>(t).SetIntensity(As<CBlurredAlphaEffect>(f).GetIntensity());              \
        }                                                                                                    \
    }

// The shadow ids other than the distance (405), which depends on the lock.
#define TESSARY_SHADOW(xscale, yscale, angle, shearx)                                                        \
    {xscale, [](CLayerEffect& t, const CLayerEffect& f,                                                      \
                double) { As<CShadowEffect>(t).SetScaleX(As<CShadowEffect>(f).GetScaleX()); }},              \
        {yscale, [](CLayerEffect& t, const CLayerEffect& f,                                                  \
                    double) { As<CShadowEffect>(t).SetScaleY(As<CShadowEffect>(f).GetScaleY()); }},          \
        {angle, [](CLayerEffect& t, const CLayerEffect& f, double) {                                         \
             As<CShadowEffect>(t).SetAngleAndDistance(As<CShadowEffect>(f).GetAngle(),                       \
                                                      As<CShadowEffect>(t).GetDistance());                   \
         }},                                                                                                 \
    {                                                                                                        \
        shearx, [](CLayerEffect& t, const CLayerEffect& f, double) {                                         \
            As<CShadowEffect>(t).SetShearX(As<CShadowEffect>(f).GetShearX());                                \
        }                                                                                                    \
    }

const PropertyCopy kDropShadow[] = {
    TESSARY_BLENDED(402, 403, 411),
    TESSARY_BLURRED(404, 406),
    TESSARY_SHADOW(407, 408, 409, 410),
    {412, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CShadowEffect>(t).SetLock(As<CShadowEffect>(f).GetLock()); }},
    {413, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CShadowEffect>(t).SetShearY(As<CShadowEffect>(f).GetShearY()); }},
};

const PropertyCopy kInnerShadow[] = {
    TESSARY_BLENDED(426, 427, 435),
    TESSARY_BLURRED(428, 430),
    TESSARY_SHADOW(431, 432, 433, 434),
    {429,
     [](CLayerEffect& t, const CLayerEffect& f, double k) {
         As<CShadowEffect>(t).SetAngleAndDistance(As<CShadowEffect>(t).GetAngle(),
                                                  As<CShadowEffect>(f).GetDistance() * k);
     }},
};

const PropertyCopy kInnerGlow[] = {TESSARY_BLENDED(451, 452, 455), TESSARY_BLURRED(453, 454)};
const PropertyCopy kOuterGlow[] = {TESSARY_BLENDED(476, 477, 480), TESSARY_BLURRED(478, 479)};
const PropertyCopy kColourFill[] = {TESSARY_BLENDED(551, 553, 552)};

const PropertyCopy kBevel[] = {
    {502, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CBevelEffect>(t).SetHighlightBlend(As<CBevelEffect>(f).GetHighlightBlend()); }},
    {503, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CBevelEffect>(t).SetHighlightColour(As<CBevelEffect>(f).GetHighlightColour()); }},
    {504, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CBevelEffect>(t).SetHighlightOpacity(As<CBevelEffect>(f).GetHighlightOpacity()); }},
    {505, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CBevelEffect>(t).SetShadowBlend(As<CBevelEffect>(f).GetShadowBlend()); }},
    {506, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CBevelEffect>(t).SetShadowColour(As<CBevelEffect>(f).GetShadowColour()); }},
    {507, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CBevelEffect>(t).SetShadowOpacity(As<CBevelEffect>(f).GetShadowOpacity()); }},
    {526, [](CLayerEffect& t, const CLayerEffect& f,
             double k) { As<CBevelEffect>(t).SetBlur(As<CBevelEffect>(f).GetBlur() * k); }},
    // The depth is not one of the lengths that scale with the object.
    {527, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CBevelEffect>(t).SetDepth(As<CBevelEffect>(f).GetDepth()); }},
    {528, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CBevelEffect>(t).SetSoften(As<CBevelEffect>(f).GetSoften()); }},
    {529, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CBevelEffect>(t).SetAngle(As<CBevelEffect>(f).GetAngle()); }},
    {530, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CBevelEffect>(t).SetElevation(As<CBevelEffect>(f).GetElevation()); }},
    {531, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CBevelEffect>(t).SetStyle(As<CBevelEffect>(f).GetStyle()); }},
};

const PropertyCopy kFeather[] = {
    {826, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CFeatherEffect>(t).SetOpacity(As<CFeatherEffect>(f).GetOpacity()); }},
    {827, [](CLayerEffect& t, const CLayerEffect& f,
             double k) { As<CFeatherEffect>(t).SetBlur(As<CFeatherEffect>(f).GetBlur() * k); }},
};

const PropertyCopy kOutline[] = {
    TESSARY_BLENDED(811, 812, 815),
    {813, [](CLayerEffect& t, const CLayerEffect& f,
             double k) { As<COutlineEffect>(t).SetWidth(As<COutlineEffect>(f).GetWidth() * k); }},
    {814, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<COutlineEffect>(t).SetAlignment(As<COutlineEffect>(f).GetAlignment()); }},
};

const PropertyCopy kReflection[] = {
    {416, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CReflectionEffect>(t).SetHeight(As<CReflectionEffect>(f).GetHeight()); }},
    {417, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CReflectionEffect>(t).SetOpacity(As<CReflectionEffect>(f).GetOpacity()); }},
    // The angle goes with the offset.
    {418,
     [](CLayerEffect& t, const CLayerEffect& f, double k) {
         As<CReflectionEffect>(t).SetOffset(As<CReflectionEffect>(f).GetOffset() * k);
         As<CReflectionEffect>(t).SetAngle(As<CReflectionEffect>(f).GetAngle());
     }},
    {419, [](CLayerEffect& t, const CLayerEffect& f,
             double k) { As<CReflectionEffect>(t).SetBlur(As<CReflectionEffect>(f).GetBlur() * k); }},
};

#undef TESSARY_BLENDED
#undef TESSARY_BLURRED
#undef TESSARY_SHADOW

struct PropertyTable
{
    const PropertyCopy* begin;
    const PropertyCopy* end;
};

PropertyTable PropertiesOf(int slot)
{
    switch (slot) {
    case CLayerEffect::DropShadow:
        return {std::begin(kDropShadow), std::end(kDropShadow)};
    case CLayerEffect::InnerShadow:
        return {std::begin(kInnerShadow), std::end(kInnerShadow)};
    case CLayerEffect::InnerGlow:
        return {std::begin(kInnerGlow), std::end(kInnerGlow)};
    case CLayerEffect::OuterGlow:
        return {std::begin(kOuterGlow), std::end(kOuterGlow)};
    case CLayerEffect::Bevel:
        return {std::begin(kBevel), std::end(kBevel)};
    case CLayerEffect::ColourFill:
        return {std::begin(kColourFill), std::end(kColourFill)};
    case CLayerEffect::Feather:
        return {std::begin(kFeather), std::end(kFeather)};
    case CLayerEffect::Outline:
        return {std::begin(kOutline), std::end(kOutline)};
    case CLayerEffect::Reflection:
        return {std::begin(kReflection), std::end(kReflection)};
    default:
        return {nullptr, nullptr};
    }
}

// Drop-shadow locks: 1 and 3 put the shadow right under the object, 2 and 4
// keep its distance in proportion to the object's width or height.
constexpr int kDropShadowDistanceId = 405;
constexpr int kLockUnderFirst = 1;
constexpr int kLockWidth = 2;
constexpr int kLockUnderSecond = 3;
constexpr int kLockHeight = 4;

double ShadowDistanceFor(const CShadowEffect& styleShadow, const CRect& reference, const Selection* selection)
{
    const int lock = styleShadow.GetLock();
    if (lock == kLockUnderFirst || lock == kLockUnderSecond)
        return 0.0;
    if ((lock != kLockWidth && lock != kLockHeight) || !selection || selection->IsEmpty())
        return styleShadow.GetDistance();
    const LONG referenceSize = lock == kLockWidth ? reference.Width() : reference.Height();
    if (referenceSize == 0)
        return styleShadow.GetDistance();
    // The last selected object decides.
    DrawObject* last = selection->GetAt(selection->GetCount() - 1);
    const VCRect box = last->GetBBox(true);
    const LONG size = lock == kLockWidth ? box.Width() : box.Height();
    return styleShadow.GetDistance() * std::abs(static_cast<double>(size) / referenceSize);
}

} // namespace

// ---------------------------------------------------------------- components

ObStyleAtt_FilterEffectComponent::ObStyleAtt_FilterEffectComponent()
    : ObStyleAtt_Component(nullptr, kEmptyComponentId)
{
}

void ObStyleAtt_FilterEffectComponent::CopyFrom(const ObStyleAtt_FilterEffectComponent& other)
{
    m_nKindId = other.m_nKindId;
}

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

constexpr double kRadiansToDegrees = 57.29577951308232;
// Effect lengths are pixels at 96 per inch; the editor shows points.
constexpr double kPixelsToPoints = 0.75;

bool IsIn(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

CString Text(const char* format, double value)
{
    return CString(QString::asprintf(format, value));
}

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
    const auto* blended = dynamic_cast<const CBlendedEffect*>(&effect);
    if (!blended)
        return false;
    if (IsIn(id, {402, 426, 451, 476, 551, 811})) {
        text = BlendModeName(blended->GetBlendMode());
        return true;
    }
    if (IsIn(id, {403, 427, 452, 477, 553, 812})) {
        text = Text("%.0f%%", std::round(blended->GetOpacity() * 100.0 / 255.0));
        return true;
    }
    if (IsIn(id, {411, 435, 455, 480, 552})) {
        text = u"Color";
        return true;
    }
    const auto* blurred = dynamic_cast<const CBlurredAlphaEffect*>(&effect);
    if (!blurred)
        return false;
    if (IsIn(id, {404, 428, 453, 478})) {
        text = Text("%.2fpt", blurred->GetRadius() * kPixelsToPoints);
        return true;
    }
    if (IsIn(id, {406, 430, 454, 479})) {
        text = Text("%.2f", blurred->GetIntensity());
        return true;
    }
    return false;
}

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
    if (BlendedValue(m_nKindId, *effect, text))
        return text;
    if (const auto* shadow = dynamic_cast<const CShadowEffect*>(effect))
        return ShadowValue(m_nKindId, *shadow);
    if (const auto* bevel = dynamic_cast<const CBevelEffect*>(effect))
        return BevelValue(m_nKindId, *bevel);
    return OtherValue(m_nKindId, *effect);
}

bool ObStyleAtt_FilterEffectComponent::IsEnabled() const
{
    if (IsRootId(m_nKindId))
        return true;
    const auto* parent = dynamic_cast<const ObStyleAtt_FilterEffect*>(m_pParent);
    return parent && parent->IsEffectEnabledFor(m_nKindId);
}

ObStyleAtt* ObStyleAtt_FilterEffectComponent::CreateCopy() const
{
    return new ObStyleAtt_FilterEffectComponent(nullptr, m_nKindId);
}

void ObStyleAtt_FilterEffectComponent::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kComponentSchema, kComponentSchema);
    ObStyleAtt_Component::Serialize(ar);
}

// ---------------------------------------------------------------- attribute

ObStyleAtt_FilterEffect::ObStyleAtt_FilterEffect() : ObStyleAtt_Object(ObStyleKind::FilterEffect)
{
}

ObStyleAtt_FilterEffect::ObStyleAtt_FilterEffect(const CLayerEffects* effects, int kindId)
    : ObStyleAtt_Object(kindId)
{
    SetLayerEffects(effects);
}

ObStyleAtt_FilterEffect::ObStyleAtt_FilterEffect(const ObStyleAtt_FilterEffect& other) : ObStyleAtt_Object()
{
    CopyValuesFrom(other);
}

ObStyleAtt_FilterEffect::~ObStyleAtt_FilterEffect() = default;

void ObStyleAtt_FilterEffect::SetLayerEffects(const CLayerEffects* effects)
{
    m_pEffects.reset(effects ? new CLayerEffects(*effects) : nullptr);
}

ObStyleAtt_FilterEffectComponent* ObStyleAtt_FilterEffect::GetComponent(int index) const
{
    return index >= 0 && index < GetComponentCount() ? m_Components[static_cast<std::size_t>(index)].get()
                                                     : nullptr;
}

void ObStyleAtt_FilterEffect::CopyValuesFrom(const ObStyleAtt_FilterEffect& other)
{
    if (&other == this)
        return;
    m_nKindId = other.m_nKindId;
    SetLayerEffects(other.m_pEffects.get());
    m_rcReference = other.m_rcReference;
    if (m_Components.empty())
        BuildComponents();
    for (const auto& theirs : other.m_Components) {
        for (const auto& ours : m_Components) {
            if (ours->GetKindId() == theirs->GetKindId()) {
                ours->UpdateFrom(theirs.get());
                break;
            }
        }
    }
}

void ObStyleAtt_FilterEffect::BuildComponents()
{
    for (const auto& range : kComponentRanges) {
        for (int id = range[0]; id <= range[1]; ++id)
            m_Components.push_back(std::make_unique<ObStyleAtt_FilterEffectComponent>(this, id));
    }
}

void ObStyleAtt_FilterEffect::SetReferenceRect(const CRect& rect)
{
    m_rcReference = rect;
    BuildComponents();
}

void ObStyleAtt_FilterEffect::AdoptComponents()
{
    for (const auto& component : m_Components)
        component->SetParent(this);
}

ObStyleAtt& ObStyleAtt_FilterEffect::CopyFrom(const ObStyleAtt& other)
{
    if (const auto* filter = dynamic_cast<const ObStyleAtt_FilterEffect*>(&other))
        CopyValuesFrom(*filter);
    else
        ObStyleAtt_Object::CopyFrom(other);
    return *this;
}

void ObStyleAtt_FilterEffect::AppendDescription(CString& text, const ObStyle&) const
{
    text += kDescription;
}

bool ObStyleAtt_FilterEffect::IsEqual(const ObStyleAtt* other) const
{
    if (!ObStyleAtt_Object::IsEqual(other))
        return false;
    if (other == this)
        return true;
    const auto* filter = dynamic_cast<const ObStyleAtt_FilterEffect*>(other);
    if (!filter || filter->m_rcReference != m_rcReference)
        return false;
    if ((m_pEffects == nullptr) != (filter->m_pEffects == nullptr))
        return false;
    if (m_pEffects && *m_pEffects != *filter->m_pEffects)
        return false;
    if (m_Components.size() != filter->m_Components.size())
        return false;
    for (const auto& theirs : filter->m_Components) {
        const bool found = std::any_of(m_Components.cbegin(), m_Components.cend(), [&](const auto& ours) {
            return ours->GetKindId() == theirs->GetKindId();
        });
        if (!found)
            return false;
    }
    return true;
}

ObStyleAtt* ObStyleAtt_FilterEffect::CreateCopy() const
{
    return new ObStyleAtt_FilterEffect(*this);
}

void ObStyleAtt_FilterEffect::SyncIdsFromEffects(ObStyle& style) const
{
    if (!m_pEffects)
        return;
    ObStyleAttBools& ids = style.GetDefinedIds();
    for (const EffectRange& range : kEffects) {
        const CLayerEffect* effect = m_pEffects->GetEffect(range.slot);
        if (!effect)
            continue;
        if (effect->IsEnabled())
            ids.AddRange(range.first, range.last);
        else
            ids.RemoveRange(range.first, range.last);
    }
}

bool ObStyleAtt_FilterEffect::IsEffectEnabledFor(int componentId) const
{
    const EffectRange* range = RangeFor(componentId);
    if (!range || !m_pEffects)
        return false;
    const CLayerEffect* effect = m_pEffects->GetEffect(range->slot);
    return effect && effect->IsEnabled();
}

bool ObStyleAtt_FilterEffect::BuildEffectsFor(const ObStyle& style, DrawObject& object, CLayerEffects& result,
                                              CRect& referenceRect, const Selection* selection) const
{
    referenceRect = m_rcReference;
    if (!m_pEffects || !object.CanHaveLayerEffects())
        return false;
    const CLayerEffects& styleEffects = *m_pEffects;
    result.Clear();
    result.SetScale(styleEffects.GetScale());
    result.SetDrawNoObject(styleEffects.GetDrawNoObject());
    result.SetScaleWithObject(styleEffects.IsScaleWithObject());
    double lengthFactor = 1.0;
    if (styleEffects.IsScaleWithObject() && referenceRect.Width() != 0 && referenceRect.Height() != 0) {
        const VCRect box = object.GetBBox(true);
        const double x = static_cast<double>(box.Width()) / referenceRect.Width();
        const double y = static_cast<double>(box.Height()) / referenceRect.Height();
        lengthFactor = std::abs((x + y) / 2.0);
    }
    const CLayerEffects* own = object.GetEffects();
    for (int slot : kMergeOrder) {
        if (own) {
            if (const CLayerEffect* effect = own->GetEffect(slot))
                result.SetEffect(*effect);
        }
        const CLayerEffect* from = styleEffects.GetEffect(slot);
        const EffectRange& range = RangeOfSlot(slot);
        if (!from)
            continue;
        bool defines = false;
        for (int id = range.first; id <= range.last && !defines; ++id)
            defines = style.Defines(id);
        if (!defines)
            continue;
        CLayerEffect* to = result.GetEffect(slot);
        if (!to) {
            // The object has none of this effect: the defined properties
            // go onto a default one.
            std::unique_ptr<CObject> made(from->GetRuntimeClass()->CreateObject());
            auto* fresh = dynamic_cast<CLayerEffect*>(made.get());
            if (!fresh)
                continue;
            result.SetEffect(*fresh);
            to = result.GetEffect(slot);
        }
        if (style.Defines(range.first))
            to->SetEnabled(from->IsEnabled());
        const PropertyTable table = PropertiesOf(slot);
        for (const PropertyCopy* property = table.begin; property != table.end; ++property) {
            if (style.Defines(property->id))
                property->copy(*to, *from, lengthFactor);
        }
        if (slot == CLayerEffect::DropShadow && style.Defines(kDropShadowDistanceId)) {
            const auto& styleShadow = static_cast<const CShadowEffect&>(*from);
            auto& shadow = static_cast<CShadowEffect&>(*to);
            shadow.SetAngleAndDistance(shadow.GetAngle(),
                                       ShadowDistanceFor(styleShadow, referenceRect, selection));
        }
    }
    return true;
}

SelectionCmd* ObStyleAtt_FilterEffect::CreateSelectionCommand(const ObStyle& style,
                                                              Selection* selection) const
{
    if (!m_pEffects || !selection || selection->IsEmpty() || !g_makeEffectsCommand)
        return nullptr;
    bool defines = false;
    for (int id = kFirstEffectId; id <= kLastEffectId && !defines; ++id)
        defines = style.Defines(id);
    if (!defines)
        return nullptr;
    DrawObject* first = selection->GetAt(0);
    CLayerEffects result;
    CRect reference;
    if (!first || !BuildEffectsFor(style, *first, result, reference, selection))
        return nullptr;
    return g_makeEffectsCommand(result, reference);
}

void ObStyleAtt_FilterEffect::SetEffectsCommandMaker(EffectsCommandMaker maker)
{
    g_makeEffectsCommand = maker;
}

namespace {

ObStyleAtt_FilterEffect::EffectsEditor g_editEffects = nullptr;

// The rows that open a group (the rows after them go inside it) and the
// ids that close the innermost open group (they show no row).
constexpr int kGroupOpeners[] = {401, 415, 425, 450, 475, 500, 501, 525, 550, 560, 575, 576, 577, 625,
                                 635, 650, 675, 676, 700, 725, 750, 751, 775, 791, 800, 810, 825};
constexpr int kGroupClosers[] = {414, 420, 436, 456, 481, 508, 532, 533, 554, 570, 587, 628, 629, 638,
                                 657, 686, 708, 709, 734, 756, 790, 797, 802, 803, 804, 816, 828};
constexpr int kTreeSkipped[] = {400, 829};

template <std::size_t N>
bool Among(int id, const int (&ids)[N])
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

} // namespace

void ObStyleAtt_FilterEffect::SetEffectsEditor(EffectsEditor editor)
{
    g_editEffects = editor;
}

void ObStyleAtt_FilterEffect::AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent)
{
    ObStyleEditTree::Item group = tree.AddItem(CString(u"Filter Effects"), parent, false, nullptr);
    if (!group)
        return;
    // An attribute made straight from a set of effects has no rows yet.
    if (m_Components.empty())
        BuildComponents();
    bool childChecked = false;
    for (const auto& component : m_Components) {
        const int id = component->GetKindId();
        if (Among(id, kTreeSkipped))
            continue;
        if (Among(id, kGroupClosers)) {
            if (childChecked) {
                for (ObStyleEditTree::Item item = group; item; item = tree.GetParentItem(item))
                    if (!tree.IsItemChecked(item))
                        tree.SetItemChecked(item, true);
            }
            if (ObStyleEditTree::Item above = tree.GetParentItem(group))
                group = above;
            childChecked = false;
            continue;
        }
        const bool checked = style.Defines(id);
        ObStyleEditTree::Item item = tree.AddItem(component->GetLabel(), group, checked, component.get());
        if (!item)
            continue;
        if (Among(id, kGroupOpeners))
            group = item;
        else if (checked)
            childChecked = true;
    }
    tree.ExpandItem(group);
}

bool ObStyleAtt_FilterEffect::Edit(ObStyle& style)
{
    if (!g_editEffects)
        return false;
    CLayerEffects effects;
    if (m_pEffects)
        effects = *m_pEffects;
    if (!g_editEffects(style.GetDocument(), effects))
        return false;
    SetLayerEffects(&effects);
    return true;
}

void ObStyleAtt_FilterEffect::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 1, kSchema);
    ObStyleAtt_Object::Serialize(ar);
    RECT rect = m_rcReference;
    VCFF::Serialize(ar, rect);
    m_rcReference = rect;
    if (ar.IsStoring()) {
        ar.WriteObject(m_pEffects.get());
        ObStyleComponentList::Serialize(ar, m_Components, RUNTIME_CLASS(ObStyleAtt_FilterEffectComponent));
        return;
    }
    m_pEffects.reset();
    m_pEffects.reset(static_cast<CLayerEffects*>(ar.ReadNewObject(RUNTIME_CLASS(CLayerEffects))));
    ObStyleComponentList::Serialize(ar, m_Components, RUNTIME_CLASS(ObStyleAtt_FilterEffectComponent));
    AdoptComponents();
    if (schema == 1) {
        for (std::size_t i = 0; i < m_Components.size(); ++i) {
            if (m_Components[i]->GetKindId() != kThreeDRootId)
                continue;
            // 783 goes in first, then 782 in front of it.
            auto at = m_Components.begin() + static_cast<std::ptrdiff_t>(i) + 1;
            at = m_Components.insert(
                at, std::make_unique<ObStyleAtt_FilterEffectComponent>(this, kThreeDDepthId));
            m_Components.insert(at, std::make_unique<ObStyleAtt_FilterEffectComponent>(this, kThreeDBlurId));
            break;
        }
    }
}

bool ObStyleAtt_FilterEffect::ExchangeProperties(PropertyExchange& ex)
{
    RECT rect = m_rcReference;
    Exchange(ex, kReferenceKey, rect, CRect());
    m_rcReference = rect;
    ExchangeObject(ex, kEffectsKey, m_pEffects);
    return true;
}

bool ObStyleAtt_FilterEffect::GetProperties(IClassProperty* node)
{
    ObStyleAtt_Object::GetProperties(node);
    PropertyExchange ex(node, PropertyExchange::Store);
    ExchangeProperties(ex);
    ObStyleComponentList::Write(node, m_Components);
    return true;
}

bool ObStyleAtt_FilterEffect::SetProperties(IClassProperty* node)
{
    bool ok = ObStyleAtt_Object::SetProperties(node);
    PropertyExchange ex(node, PropertyExchange::Load);
    ExchangeProperties(ex);
    if (node->FindChild(kComponentsKey)) {
        ok = ObStyleComponentList::Read(node, m_Components) && ok;
        AdoptComponents();
    }
    return ok;
}
