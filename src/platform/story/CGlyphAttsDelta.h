/*
 * Declares the set of character attribute changes that CGlyphAtts::ApplyToCopy applies and the
 * GetDelta methods build. The storage and the set, get and remove logic come from CAttsDeltaBase,
 * while VCObject makes the delta an object that can be archived and exposed as properties.
 */
#pragma once

#include "platform/common/VCObject.h"
#include "platform/story/CAttsDeltaBase.h"

namespace Story {

class CHyperLinkAtt;

// Changes to character (glyph) attributes.
class CGlyphAttsDelta : public VCObject, public CAttsDeltaBase
{
    DECLARE_SERIAL(CGlyphAttsDelta)
public:
    CGlyphAttsDelta() : CAttsDeltaBase(true) {}
    // Both bases are named because an unnamed one would be default-constructed instead of copied.
    CGlyphAttsDelta(const CGlyphAttsDelta& other) : VCObject(other), CAttsDeltaBase(other) {}

    // The enum type picks the overload, so the value is converted to the kind the attribute holds
    // before it is stored.
    void Add(GlyphInt::Type type, int value) { Set(type, CAttValue(value)); }
    void Add(GlyphFloat::Type type, double value) { Set(type, CAttValue(value)); }
    void Add(GlyphBool::Type type, bool value) { Set(type, CAttValue(value)); }
    void Add(GlyphString::Type type, const CString& value) { Set(type, CAttValue(value)); }
    void Add(GlyphAtt::Type type, Kernel::CPtr<const CAtt> value) { Set(type, CAttValue(std::move(value))); }
    using CAttsDeltaBase::Set;

    // The hyperlink the delta sets (glyph attribute 0), or null.
    const CHyperLinkAtt* GetHyperLinkAtt() const;

    // A shared, immutable copy.
    Kernel::CPtr<const CGlyphAttsDelta> GetImmutable() const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;
};

} // namespace Story
