/*
 * Turns a placement record into a hash and into named attributes, and reads it back from them.
 * Saving writes the mode flag first and then the keys that mode uses, while loading tries the keys
 * of both modes and leaves a field alone when its key gives no value. The two floating directions
 * share one pair of helpers, which differ only by the letter put into the key. Enums travel as
 * plain ints, and doubles are taken over only when finite.
 */
#include "model/text/glyphobjects/GlyphObjectSettings.h"

#include <bit>
#include <cmath>

#include "platform/common/VCAttributesMgr.h"

namespace {

class SettingsHash
{
public:
    // The seed is shifted into each step, so the result depends on the order of the calls as well
    // as on the values. Unsigned overflow wraps, which is well defined.
    void Add(uint32_t v) { m_seed ^= v + 0x9E3779B9u + (m_seed << 6) + (m_seed >> 2); }
    void Add(bool v) { Add(uint32_t(v ? 1 : 0)); }
    void Add(int32_t v) { Add(uint32_t(v)); }
    template <typename E>
    requires std::is_enum_v<E>
    void Add(E v) { Add(uint32_t(int(v))); }
    void Add(double v)
    {
        // Both halves of the bit pattern count: 100.0 is 0x4059000000000000, so 0x40590000 ^ 0 is
        // added. A cast to an integer would lose the fraction.
        const auto bits = std::bit_cast<uint64_t>(v);
        Add(uint32_t(bits >> 32) ^ uint32_t(bits));
    }
    uint32_t Get() const { return m_seed; }

private:
    uint32_t m_seed = 0;
};

template <typename E> bool LoadEnum(const VCAttributesMgr& attributes, const CString& key, E& value)
{
    // Read into an int first, so a missing key leaves value as it was.
    int number = 0;
    if (!attributes.Get(key, number))
        return false;
    value = E(number);
    return true;
}

template <typename T> void Load(const VCAttributesMgr& attributes, const char16_t* key, T& value)
{
    if constexpr (std::is_enum_v<T>) {
        LoadEnum(attributes, CString(key), value);
    } else if constexpr (std::is_same_v<T, double>) {
        // Read aside, so that a stored NaN or infinity cannot replace the field's present value.
        double read = 0;
        if (attributes.Get(CString(key), read) && std::isfinite(read))
            value = read;
    } else {
        attributes.Get(CString(key), value);
    }
}

} // namespace

bool GlyphObjectSettings::operator==(const GlyphObjectSettings& o) const
{
    // Doubles are compared exactly, and fields the current mode doesn't use count too: two
    // floating records that differ only in inlineScale are unequal.
    return isFloating == o.isFloating && inlineAlign == o.inlineAlign && isInlineScale == o.isInlineScale &&
           inlineScale == o.inlineScale && inlineRelOffset == o.inlineRelOffset && hAlign == o.hAlign &&
           hTextArea == o.hTextArea && isHKeepWithin == o.isHKeepWithin && isHOffsetRel == o.isHOffsetRel &&
           hAbsOffset == o.hAbsOffset && hRelOffset == o.hRelOffset &&
           isMirrorFacingPages == o.isMirrorFacingPages && vTextArea == o.vTextArea &&
           isVKeepWithin == o.isVKeepWithin && isVOffsetRel == o.isVOffsetRel && vAbsOffset == o.vAbsOffset &&
           vRelOffset == o.vRelOffset && Collision == o.Collision;
}

uint32_t GlyphObjectSettings::GetHash() const
{
    // Takes the same fields as operator==. A field hashed here but not compared there would let
    // equal records get different hashes.
    SettingsHash h;
    h.Add(isFloating);
    h.Add(inlineAlign);
    h.Add(isInlineScale);
    h.Add(inlineScale);
    h.Add(inlineRelOffset);
    h.Add(hAlign);
    h.Add(hTextArea);
    h.Add(isHKeepWithin);
    h.Add(isHOffsetRel);
    h.Add(hAbsOffset);
    h.Add(hRelOffset);
    h.Add(isMirrorFacingPages);
    h.Add(vTextArea);
    h.Add(isVKeepWithin);
    h.Add(isVOffsetRel);
    h.Add(vAbsOffset);
    h.Add(vRelOffset);
    h.Add(Collision);
    return h.Get();
}

namespace {

// The keys of one direction: "AnchoredObject H ..." or "AnchoredObject V ...".
CString AxisKey(char16_t axis, const char16_t* what)
{
    CString key(u"AnchoredObject ");
    key += axis;
    key += u' ';
    key += what;
    return key;
}

// References to one direction's fields, so LoadAxis writes straight into the record. It is filled
// by position: the two bools could be swapped without the compiler noticing.
struct Axis
{
    AnchorAlign& align;
    AnchorArea& area;
    bool& keepWithin;
    bool& isRel;
    int32_t& absOffset;
    double& relOffset;
};

void SaveAxis(VCAttributesMgr& a, char16_t axis, AnchorAlign align, AnchorArea area, bool keepWithin, bool isRel,
              int32_t absOffset, double relOffset)
{
    a.Set(AxisKey(axis, u"Align"), int(align));
    a.Set(AxisKey(axis, u"Area"), int(area));
    a.Set(AxisKey(axis, u"Keep Within"), keepWithin);
    a.Set(AxisKey(axis, u"Is Rel"), isRel);
    // Only the offset that isRel selects is written; the other key keeps whatever the attributes
    // already held.
    if (isRel)
        a.Set(AxisKey(axis, u"Rel Offset"), relOffset);
    else
        a.Set(AxisKey(axis, u"Abs Offset"), int(absOffset));
}

// Reads both offsets whatever isRel says. As SaveAxis writes one of them, the other normally comes
// from an earlier save or stays as it is in the record.
void LoadAxis(const VCAttributesMgr& a, char16_t axis, const Axis& v)
{
    LoadEnum(a, AxisKey(axis, u"Align"), v.align);
    LoadEnum(a, AxisKey(axis, u"Area"), v.area);
    a.Get(AxisKey(axis, u"Keep Within"), v.keepWithin);
    a.Get(AxisKey(axis, u"Is Rel"), v.isRel);
    a.Get(AxisKey(axis, u"Abs Offset"), v.absOffset);
    if (double rel = 0; a.Get(AxisKey(axis, u"Rel Offset"), rel) && std::isfinite(rel))
        v.relOffset = rel;
}

} // namespace

void GlyphObjectSettings::SaveDefaults(VCAttributesMgr& a) const
{
    a.Set(u"AnchoredObject Is Floating", isFloating);
    // Inline records stop here, so floating keys from an earlier save are neither changed nor
    // removed.
    if (!isFloating) {
        a.Set(u"AnchoredObject Inline Align", int(inlineAlign));
        a.Set(u"AnchoredObject Inline Offset", inlineRelOffset);
        a.Set(u"AnchoredObject Inline Is Scale", isInlineScale);
        if (isInlineScale)
            a.Set(u"AnchoredObject Inline Scale", inlineScale);
        return;
    }
    SaveAxis(a, u'H', hAlign, hTextArea, isHKeepWithin, isHOffsetRel, hAbsOffset, hRelOffset);
    a.Set(u"AnchoredObject Is Mirror", isMirrorFacingPages);
    SaveAxis(a, u'V', vAlign, vTextArea, isVKeepWithin, isVOffsetRel, vAbsOffset, vRelOffset);
    a.Set(u"AnchoredObject Collision Rule", int(Collision));
}

// Does not depend on the mode read: after an inline save over an earlier floating one, the old H
// and V values are loaded as well, ready if the record is switched to floating.
void GlyphObjectSettings::LoadDefaults(const VCAttributesMgr& a)
{
    Load(a, u"AnchoredObject Is Floating", isFloating);
    Load(a, u"AnchoredObject Collision Rule", Collision);
    LoadAxis(a, u'H', {hAlign, hTextArea, isHKeepWithin, isHOffsetRel, hAbsOffset, hRelOffset});
    Load(a, u"AnchoredObject Is Mirror", isMirrorFacingPages);
    LoadAxis(a, u'V', {vAlign, vTextArea, isVKeepWithin, isVOffsetRel, vAbsOffset, vRelOffset});
    Load(a, u"AnchoredObject Inline Align", inlineAlign);
    Load(a, u"AnchoredObject Inline Is Scale", isInlineScale);
    Load(a, u"AnchoredObject Inline Offset", inlineRelOffset);
    Load(a, u"AnchoredObject Inline Scale", inlineScale);
}
