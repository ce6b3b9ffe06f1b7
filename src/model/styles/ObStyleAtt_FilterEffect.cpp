/*
 * Merges a style's layer effects onto an object's own, property by property, for the ids the style
 * defines. CreateSelectionCommand calls BuildEffectsFor for the first selected object and hands
 * the result to an installed command maker. Tables of id and copy function decide which values
 * move and which are scaled as lengths. A list of component rows, one id each, feeds the edit tree
 * and is stored with the attribute; the rows point back to their owner, so loaded rows must be
 * adopted. The command maker and the editor are shared pointers, null until set.
 */
#include "model/styles/ObStyleAtt_FilterEffect.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "model/DrawObject.h"
#include "model/PropertyFunctions.h"
#include "model/Selection.h"
#include "model/styles/FilterEffectRanges.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleComponentList.h"
#include "model/styles/ObStyleEditTree.h"
#include "model/styles/StyleAttributeRows.h"
#include "platform/common/files/VCFF.h"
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

IMPLEMENT_SERIAL(ObStyleAtt_FilterEffect, ObStyleAtt_Object, VERSIONABLE_SCHEMA | 10)

namespace {

using FilterEffectRanges::EffectRange;
using FilterEffectRanges::kEffects;
using FilterEffectRanges::RangeFor;
using FilterEffectRanges::RangeOfSlot;

constexpr int kSchema = 2;
constexpr const char16_t* kReferenceKey = u"ScalableSource";
constexpr const char16_t* kEffectsKey = u"LayerEffects";
constexpr const char16_t* kComponentsKey = u"Components";
constexpr const char16_t* kDescription = u"FilterEffects";

// The ids a style may define for filter effects.
constexpr int kFirstEffectId = 401;
// Both ends are inclusive; CreateSelectionCommand scans this span to see whether the style has any
// filter effect id at all.
constexpr int kLastEffectId = 828;

// The 3-D effect's root, and the lighting ids that records of schema 1
// lack right after it.
constexpr int kThreeDRootId = 575;
constexpr int kThreeDBlurId = 782;
constexpr int kThreeDDepthId = 783;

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

// Null until SetEffectsCommandMaker is called; until then CreateSelectionCommand returns null.
ObStyleAtt_FilterEffect::EffectsCommandMaker g_makeEffectsCommand = nullptr;

// ---------------------------------------------------------------- merging

// Copies one property from the style's effect onto the result's; lengths
// are multiplied by the factor.
struct PropertyCopy
{
    // The copy runs only when the style defines this id.
    int id;
    void (*copy)(CLayerEffect& to, const CLayerEffect& from, double factor);
};

// An unchecked cast: the effect must really be a T. The copy tables rely on PropertiesOf pairing
// each table with the slot whose class it expects.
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

// The 409 entry sets the angle and keeps the target's distance. The distance itself (405) is set
// by BuildEffectsFor after this table has run, so it goes together with the angle already copied.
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
         // The setter takes angle and distance together, so the target's own angle is passed back
         // in; a style can define 429 without 433. No lock applies here: a distance of 10 with a
         // factor of 1.5 becomes 15.
         As<CShadowEffect>(t).SetAngleAndDistance(As<CShadowEffect>(t).GetAngle(),
                                                  As<CShadowEffect>(f).GetDistance() * k);
     }},
};

const PropertyCopy kInnerGlow[] = {TESSARY_BLENDED(451, 452, 455), TESSARY_BLURRED(453, 454)};
const PropertyCopy kOuterGlow[] = {TESSARY_BLENDED(476, 477, 480), TESSARY_BLURRED(478, 479)};
// The macro takes blend mode, opacity, colour in that order, so 553 is the opacity and 552 the
// colour; the ids do not run in sequence as they do for the glows.
const PropertyCopy kColourFill[] = {TESSARY_BLENDED(551, 553, 552)};

// Ids 502 to 507 are the highlight and shadow colouring, 526 to 531 the shape. Of these only the
// blur (526) is multiplied by the length factor.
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

// The blur is a length and scales; the opacity is copied as it is.
const PropertyCopy kFeather[] = {
    {826, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<CFeatherEffect>(t).SetOpacity(As<CFeatherEffect>(f).GetOpacity()); }},
    {827, [](CLayerEffect& t, const CLayerEffect& f,
             double k) { As<CFeatherEffect>(t).SetBlur(As<CFeatherEffect>(f).GetBlur() * k); }},
};

// The width scales with the object, while the alignment is a choice and is copied unchanged.
const PropertyCopy kOutline[] = {
    TESSARY_BLENDED(811, 812, 815),
    {813, [](CLayerEffect& t, const CLayerEffect& f,
             double k) { As<COutlineEffect>(t).SetWidth(As<COutlineEffect>(f).GetWidth() * k); }},
    {814, [](CLayerEffect& t, const CLayerEffect& f,
             double) { As<COutlineEffect>(t).SetAlignment(As<COutlineEffect>(f).GetAlignment()); }},
};

// Offset and blur are scaled as lengths. The height (416) is copied without the factor.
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

// A half-open range over one of the static tables above; two null pointers make an empty range.
struct PropertyTable
{
    const PropertyCopy* begin;
    const PropertyCopy* end;
};

// The slot must yield the table written for its effect class, because the copy functions cast
// without a check. A slot with no table gets the empty range, so the copy loop does nothing for
// it.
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

// Gives the drop shadow's distance under its lock. With lock 2, a distance of 10, a reference 200
// wide and a last selected object 300 wide, the result is 10 * 300 / 200 = 15. With lock 1 or 3 it
// is 0, whatever the sizes.
double ShadowDistanceFor(const CShadowEffect& styleShadow, const CRect& reference, const Selection* selection)
{
    const int lock = styleShadow.GetLock();
    if (lock == kLockUnderFirst || lock == kLockUnderSecond)
        return 0.0;
    // Any other lock value, or no selected object to measure, leaves the style's distance as it
    // stands.
    if ((lock != kLockWidth && lock != kLockHeight) || !selection || selection->IsEmpty())
        return styleShadow.GetDistance();
    const LONG referenceSize = lock == kLockWidth ? reference.Width() : reference.Height();
    // Guards the division below against an empty reference rectangle.
    if (referenceSize == 0)
        return styleShadow.GetDistance();
    // The last selected object decides.
    DrawObject* last = selection->GetAt(selection->GetCount() - 1);
    const VCRect box = last->GetBBox(true);
    const LONG size = lock == kLockWidth ? box.Width() : box.Height();
    // The cast to double keeps the fraction, as whole numbers would turn 300 / 200 into 1. The
    // absolute value stops a negative extent from turning the shadow round.
    return styleShadow.GetDistance() * std::abs(static_cast<double>(size) / referenceSize);
}

} // namespace

// ---------------------------------------------------------------- attribute

ObStyleAtt_FilterEffect::ObStyleAtt_FilterEffect() : ObStyleAtt_Object(ObStyleKind::FilterEffect)
{
}

// Copies the effects but builds no component rows; CopyValuesFrom and AddToTree build them on
// demand.
ObStyleAtt_FilterEffect::ObStyleAtt_FilterEffect(const CLayerEffects* effects, int kindId)
    : ObStyleAtt_Object(kindId)
{
    SetLayerEffects(effects);
}

// Begins with an empty row list, so CopyValuesFrom builds rows whose parent is this object and not
// the one copied from.
ObStyleAtt_FilterEffect::ObStyleAtt_FilterEffect(const ObStyleAtt_FilterEffect& other) : ObStyleAtt_Object()
{
    CopyValuesFrom(other);
}

ObStyleAtt_FilterEffect::~ObStyleAtt_FilterEffect() = default;

// Keeps a copy, so the caller still owns its set; null clears the effects.
void ObStyleAtt_FilterEffect::SetLayerEffects(const CLayerEffects* effects)
{
    m_pEffects.reset(effects ? new CLayerEffects(*effects) : nullptr);
}

ObStyleAtt_FilterEffectComponent* ObStyleAtt_FilterEffect::GetComponent(int index) const
{
    return ObStyleComponentList::At(m_Components, index);
}

// The rows are not shared with the other attribute: this one uses its own, building them if it has
// none, and only takes over the ids.
void ObStyleAtt_FilterEffect::CopyValuesFrom(const ObStyleAtt_FilterEffect& other)
{
    if (&other == this)
        return;
    m_nKindId = other.m_nKindId;
    SetLayerEffects(other.m_pEffects.get());
    m_rcReference = other.m_rcReference;
    if (m_Components.empty())
        BuildComponents();
    ObStyleComponentList::TakeIdsFrom(m_Components, other.m_Components);
}

// Makes one row for each id, both ends of a range included: {401, 414} gives 14 rows. It appends
// without clearing, so the list should be empty at the call, or ids would appear twice.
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

// Needed after a load, when the rows come from the record; BuildComponents passes the parent
// itself.
void ObStyleAtt_FilterEffect::AdoptComponents()
{
    for (const auto& component : m_Components)
        component->SetParent(this);
}

// Another class of attribute has no effects to give, so only the base's copy runs.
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
    // One side with effects and the other without is unequal; after this, one null test covers
    // both pointers.
    if ((m_pEffects == nullptr) != (filter->m_pEffects == nullptr))
        return false;
    if (m_pEffects && *m_pEffects != *filter->m_pEffects)
        return false;
    // The rows count as well: if only one side has built its rows, the two compare unequal even
    // with the same effects.
    if (m_Components.size() != filter->m_Components.size())
        return false;
    return ObStyleComponentList::HoldsIdsOf(m_Components, filter->m_Components);
}

ObStyleAtt* ObStyleAtt_FilterEffect::CreateCopy() const
{
    return new ObStyleAtt_FilterEffect(*this);
}

// Changes the style's ids, not this attribute. An enabled effect defines the whole id range of its
// slot and a disabled one clears that range. A slot with no effect leaves the style's ids alone,
// as does an attribute with no effects.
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

// False for an id that belongs to no effect's range, as well as for an absent or disabled effect.
bool ObStyleAtt_FilterEffect::IsEffectEnabledFor(int componentId) const
{
    const EffectRange* range = RangeFor(componentId);
    if (!range || !m_pEffects)
        return false;
    const CLayerEffect* effect = m_pEffects->GetEffect(range->slot);
    return effect && effect->IsEnabled();
}

// The result starts from the object's own effects, and the properties the style defines are laid
// over them, so whatever the style leaves undefined keeps the object's value. False, with nothing
// merged, when there are no effects to apply or the object cannot have them.
bool ObStyleAtt_FilterEffect::BuildEffectsFor(const ObStyle& style, DrawObject& object, CLayerEffects& result,
                                              CRect& referenceRect, const Selection* selection) const
{
    // Set before the early return, so the caller has the reference rectangle even on false.
    referenceRect = m_rcReference;
    if (!m_pEffects || !object.CanHaveLayerEffects())
        return false;
    const CLayerEffects& styleEffects = *m_pEffects;
    // The caller's set may already hold effects, which would otherwise mix with the merge.
    result.Clear();
    result.SetScale(styleEffects.GetScale());
    result.SetDrawNoObject(styleEffects.GetDrawNoObject());
    result.SetScaleWithObject(styleEffects.IsScaleWithObject());
    double lengthFactor = 1.0;
    // A reference without width or height would divide by zero; the factor then stays 1 and
    // lengths are copied as they are.
    if (styleEffects.IsScaleWithObject() && referenceRect.Width() != 0 && referenceRect.Height() != 0) {
        const VCRect box = object.GetBBox(true);
        const double x = static_cast<double>(box.Width()) / referenceRect.Width();
        const double y = static_cast<double>(box.Height()) / referenceRect.Height();
        // The mean of the two ratios: a reference of 100 by 100 and a box of 200 by 100 give (2 +
        // 1) / 2 = 1.5, so a blur of 4 becomes 6.
        lengthFactor = std::abs((x + y) / 2.0);
    }
    const CLayerEffects* own = object.GetEffects();
    for (int slot : kMergeOrder) {
        // The object's own effect goes in before the style is looked at, so it survives when the
        // style has nothing for this slot.
        if (own) {
            if (const CLayerEffect* effect = own->GetEffect(slot))
                result.SetEffect(*effect);
        }
        const CLayerEffect* from = styleEffects.GetEffect(slot);
        const EffectRange& range = RangeOfSlot(slot);
        if (!from)
            continue;
        // One defined id in the slot's range is enough to go on, and the search stops there. With
        // none, the object's effect stays untouched.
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
            // The class is made by its runtime type, so a failed creation or an unexpected type
            // gives null and the slot is skipped.
            auto* fresh = dynamic_cast<CLayerEffect*>(made.get());
            if (!fresh)
                continue;
            result.SetEffect(*fresh);
            // Fetched again from the result, because the fresh object is destroyed at the end of
            // this block and must not be written to later.
            to = result.GetEffect(slot);
        }
        // The first id of the range stands for the effect's on/off state. When the style does not
        // define it, the state already in the result stays.
        if (style.Defines(range.first))
            to->SetEnabled(from->IsEnabled());
        const PropertyTable table = PropertiesOf(slot);
        for (const PropertyCopy* property = table.begin; property != table.end; ++property) {
            if (style.Defines(property->id))
                property->copy(*to, *from, lengthFactor);
        }
        // Runs after the table, so GetAngle returns the angle just merged. The distance follows
        // the shadow's lock and is not multiplied by the length factor.
        if (slot == CLayerEffect::DropShadow && style.Defines(kDropShadowDistanceId)) {
            const auto& styleShadow = static_cast<const CShadowEffect&>(*from);
            auto& shadow = static_cast<CShadowEffect&>(*to);
            shadow.SetAngleAndDistance(shadow.GetAngle(),
                                       ShadowDistanceFor(styleShadow, referenceRect, selection));
        }
    }
    return true;
}

// Gives null unless there are effects, a selection, an installed maker and at least one defined id
// between 401 and 828.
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
    // The first selected object supplies the effects and the scale for the command, while a
    // size-locked shadow distance is measured on the last one.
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

// Null until SetEffectsEditor is called; until then Edit returns false.
ObStyleAtt_FilterEffect::EffectsEditor g_editEffects = nullptr;

// The rows that open a group (the rows after them go inside it) and the
// ids that close the innermost open group (they show no row).
constexpr int kGroupOpeners[] = {401, 415, 425, 450, 475, 500, 501, 525, 550, 560, 575, 576, 577, 625,
                                 635, 650, 675, 676, 700, 725, 750, 751, 775, 791, 800, 810, 825};
// Openers and closers nest like brackets along the component list: 500 opens, 501 to 508 and 525
// to 532 are groups inside it, and 533 closes it. An id added to one table needs its partner in
// the other, or later rows land in the wrong group.
constexpr int kGroupClosers[] = {414, 420, 436, 456, 481, 508, 532, 533, 554, 570, 587, 628, 629, 638,
                                 657, 686, 708, 709, 734, 756, 790, 797, 802, 803, 804, 816, 828};
// The first and last ids of the component list; they neither show a row nor open or close a group.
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

// Walks the flat component list and turns it into nested rows. For the ids 401 to 414, the row of
// 401 becomes the group, 402 to 413 go under it, and 414 returns to the row above. Rows keep
// pointers to the components, so the list must not be rebuilt while the tree is in use.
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
            // If a plain row was ticked since the last closer, the group and each row above it are
            // ticked too, so a defined property shows at the upper levels.
            if (childChecked) {
                for (ObStyleEditTree::Item item = group; item; item = tree.GetParentItem(item))
                    if (!tree.IsItemChecked(item))
                        tree.SetItemChecked(item, true);
            }
            // A group without a parent row stays current, so the group never becomes null.
            if (ObStyleEditTree::Item above = tree.GetParentItem(group))
                group = above;
            // The ticks have already been passed up, so the next group starts afresh.
            childChecked = false;
            continue;
        }
        const bool checked = style.Defines(id);
        ObStyleEditTree::Item item = tree.AddItem(component->GetLabel(), group, checked, component.get());
        if (!item)
            continue;
        // An opener's own tick does not set the flag; only plain rows do.
        if (Among(id, kGroupOpeners))
            group = item;
        else if (checked)
            childChecked = true;
    }
    // In the built list each opener has its closer, so the group is the "Filter Effects" row again
    // and that row is expanded.
    tree.ExpandItem(group);
}

// The editor works on a local copy, so a cancelled edit leaves the stored effects alone. An
// attribute without effects starts from a default set. The style's defined ids are not changed
// here.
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

const AttributeTable<ObStyleAtt_FilterEffect>& ObStyleAtt_FilterEffect::GetAttributeTable()
{
    using Self = ObStyleAtt_FilterEffect;
    using Effects = StyleRows::ArchivedObject<CLayerEffects, StyleRows::EffectsTraits>;
    // The property form's component list is written by hand, after the rows.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ObStyleAtt_FilterEffect), &ObStyleAtt_Object::GetAttributeTable(),
        Attr::Field(&Self::m_rcReference, kReferenceKey, Attr::Rect{}, CRect(), Attr::Stored),
        Attr::Field(&Self::m_pEffects, kEffectsKey, Effects{}, nullptr, Attr::Stored),
        Attr::Step<Self>(u"Components", 1, [](CArchive& ar, Self& filter, int schema) {
            // Comes after the rectangle and the effects, and needs the record's schema to complete
            // older component lists.
            filter.SerializeComponents(ar, schema);
        }));
    return table;
}

void ObStyleAtt_FilterEffect::Serialize(CArchive& ar)
{
    // Schemas 1 and 2 are accepted. The number is passed on because the component list of a schema
    // 1 record needs rows added.
    const int schema = VCFF::SerializeSchema(ar, 1, kSchema);
    ObStyleAtt_Object::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

// Storing ends once the list is written; loading goes on to set the parents and to bring a schema
// 1 list up to the present order.
void ObStyleAtt_FilterEffect::SerializeComponents(CArchive& ar, int schema)
{
    ObStyleComponentList::Serialize(ar, m_Components, RUNTIME_CLASS(ObStyleAtt_FilterEffectComponent));
    if (ar.IsStoring())
        return;
    AdoptComponents();
    if (schema == 1) {
        // Looks for the row of 575 and stops at the first. A list that runs 575, 576 becomes 575,
        // 783, 576 and then 575, 782, 783, 576, the order kComponentRanges gives. A list without
        // 575 is left as it is.
        for (std::size_t i = 0; i < m_Components.size(); ++i) {
            if (m_Components[i]->GetKindId() != kThreeDRootId)
                continue;
            // 783 goes in first, then 782 in front of it.
            auto at = m_Components.begin() + static_cast<std::ptrdiff_t>(i) + 1;
            // Inserting may move the vector's storage, so the second insertion uses the iterator
            // this one returns, which points at the new 783 row.
            at = m_Components.insert(
                at, std::make_unique<ObStyleAtt_FilterEffectComponent>(this, kThreeDDepthId));
            m_Components.insert(at, std::make_unique<ObStyleAtt_FilterEffectComponent>(this, kThreeDBlurId));
            break;
        }
    }
}

bool ObStyleAtt_FilterEffect::ExchangeProperties(PropertyExchange& ex)
{
    bool ok = ObStyleAtt_Object::ExchangeProperties(ex);
    // Each exchange stands left of its && so that it runs even after an earlier failure; the
    // result is true only when all parts succeeded.
    ok = Attributes::Exchange(GetAttributeTable(), ex, *this) && ok;
    // The rows go last, and the callback lets the list code point them at this attribute.
    return ObStyleComponentList::Exchange(ex, m_Components, [this] { AdoptComponents(); }) && ok;
}
