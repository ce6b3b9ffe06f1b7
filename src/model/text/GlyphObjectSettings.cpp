/*
 * Compares, hashes and keeps as defaults the settings that place an object anchored in text,
 * either inline or floating. Saving writes only the keys that the current mode uses, while loading
 * asks for the keys of both modes. The hash takes in the fields that the comparison looks at, so
 * the two must be changed together.
 */
#include "model/text/GlyphObjectSettings.h"

#include <bit>
#include <cmath>

#include "platform/common/VCAttributesMgr.h"

namespace {

// Mixes values into one 32-bit seed. Each step depends on the seed so far, so the order of the Add
// calls is part of the result.
class SettingsHash
{
public:
    // The constant makes even a zero count: adding 0 to a seed of 0 gives 0x9E3779B9, so a leading
    // false still moves the hash.
    void Add(uint32_t v) { m_seed ^= v + 0x9E3779B9u + (m_seed << 6) + (m_seed >> 2); }
    void Add(bool v) { Add(uint32_t(v ? 1 : 0)); }
    void Add(int32_t v) { Add(uint32_t(v)); }
    template <typename E>
    requires std::is_enum_v<E>
    void Add(E v) { Add(uint32_t(int(v))); }
    void Add(double v)
    {
        // Both halves of the bit pattern are folded together, so no bits are dropped: 1.0 is
        // 0x3FF0000000000000 and adds 0x3FF00000.
        const auto bits = std::bit_cast<uint64_t>(v);
        Add(uint32_t(bits >> 32) ^ uint32_t(bits));
    }
    uint32_t Get() const { return m_seed; }

private:
    uint32_t m_seed = 0;
};

template <typename E> bool LoadEnum(const VCAttributesMgr& attributes, const char16_t* key, E& value)
{
    // Enums are stored as ints, so the number goes through a local; when the key cannot be read,
    // the value keeps what it had.
    int number = 0;
    if (!attributes.Get(CString(key), number))
        return false;
    value = E(number);
    return true;
}

template <typename T> void Load(const VCAttributesMgr& attributes, const char16_t* key, T& value)
{
    if constexpr (std::is_enum_v<T>)
        LoadEnum(attributes, key, value);
    else
        attributes.Get(CString(key), value);
}

} // namespace

bool GlyphObjectSettings::operator==(const GlyphObjectSettings& o) const
{
    // Fields of the mode not in use count too: two inline objects that differ only in hAbsOffset
    // are unequal.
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
    // A field added here must also be compared in operator==, or equal settings could hash apart.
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

void GlyphObjectSettings::SaveDefaults(VCAttributesMgr& a) const
{
    a.Set(u"AnchoredObject Is Floating", isFloating);
    // An inline object ends here: its floating keys are not written, and those already in the
    // attributes are not touched. The scale is written only where it is in use.
    if (!isFloating) {
        a.Set(u"AnchoredObject Inline Align", int(inlineAlign));
        a.Set(u"AnchoredObject Inline Offset", inlineRelOffset);
        a.Set(u"AnchoredObject Inline Is Scale", isInlineScale);
        if (isInlineScale)
            a.Set(u"AnchoredObject Inline Scale", inlineScale);
        return;
    }
    a.Set(u"AnchoredObject H Align", int(hAlign));
    a.Set(u"AnchoredObject H Area", int(hTextArea));
    a.Set(u"AnchoredObject H Keep Within", isHKeepWithin);
    a.Set(u"AnchoredObject H Is Rel", isHOffsetRel);
    // Only the offset in use is saved, relative or absolute; the flag saved just before tells
    // which one counts.
    if (isHOffsetRel)
        a.Set(u"AnchoredObject H Rel Offset", hRelOffset);
    else
        a.Set(u"AnchoredObject H Abs Offset", int(hAbsOffset));
    a.Set(u"AnchoredObject Is Mirror", isMirrorFacingPages);
    a.Set(u"AnchoredObject V Align", int(vAlign));
    a.Set(u"AnchoredObject V Area", int(vTextArea));
    a.Set(u"AnchoredObject V Keep Within", isVKeepWithin);
    a.Set(u"AnchoredObject V Is Rel", isVOffsetRel);
    if (isVOffsetRel)
        a.Set(u"AnchoredObject V Rel Offset", vRelOffset);
    else
        a.Set(u"AnchoredObject V Abs Offset", int(vAbsOffset));
    a.Set(u"AnchoredObject Collision Rule", int(Collision));
}

void GlyphObjectSettings::LoadDefaults(const VCAttributesMgr& a)
{
    // No key is skipped because of the mode or of a flag just read, so the order of these calls
    // does not matter.
    Load(a, u"AnchoredObject Is Floating", isFloating);
    Load(a, u"AnchoredObject Collision Rule", Collision);
    Load(a, u"AnchoredObject H Align", hAlign);
    Load(a, u"AnchoredObject H Area", hTextArea);
    Load(a, u"AnchoredObject H Keep Within", isHKeepWithin);
    Load(a, u"AnchoredObject H Is Rel", isHOffsetRel);
    Load(a, u"AnchoredObject H Abs Offset", hAbsOffset);
    Load(a, u"AnchoredObject H Rel Offset", hRelOffset);
    Load(a, u"AnchoredObject Is Mirror", isMirrorFacingPages);
    Load(a, u"AnchoredObject V Align", vAlign);
    Load(a, u"AnchoredObject V Area", vTextArea);
    Load(a, u"AnchoredObject V Keep Within", isVKeepWithin);
    Load(a, u"AnchoredObject V Is Rel", isVOffsetRel);
    Load(a, u"AnchoredObject V Abs Offset", vAbsOffset);
    Load(a, u"AnchoredObject V Rel Offset", vRelOffset);
    Load(a, u"AnchoredObject Inline Align", inlineAlign);
    Load(a, u"AnchoredObject Inline Is Scale", isInlineScale);
    Load(a, u"AnchoredObject Inline Offset", inlineRelOffset);
    Load(a, u"AnchoredObject Inline Scale", inlineScale);
}
