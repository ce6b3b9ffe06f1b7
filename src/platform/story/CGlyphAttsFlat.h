/*
 * Declares an editable counterpart to the shared CGlyphAtts. It owns its CAttsValues outright, so
 * setters change this object alone and copies are independent. Edited values return to shared form
 * through CGlyphAtts::Make, which reads them with GetValues and interns them.
 */
#pragma once

#include "platform/common/VCObject.h"
#include "platform/story/CAttsValues.h"

namespace Story {

class CGlyphAtts;
class CGlyphAttsDelta;

// A writable value for every character attribute: what dialogs fill, edit
// and compare before the change goes back to the text as a delta.
class CGlyphAttsFlat : public VCObject
{
    DECLARE_SERIAL(CGlyphAttsFlat)
public:
    // The true flag makes these glyph values, which CGlyphAtts::Make requires; paragraph values
    // would make it throw.
    CGlyphAttsFlat() : m_values(true) {}
    // Explicit, so a shared set never turns into a writable copy unnoticed.
    explicit CGlyphAttsFlat(const CGlyphAtts& atts);
    CGlyphAttsFlat(const CGlyphAttsFlat&) = default;
    CGlyphAttsFlat& operator=(const CGlyphAttsFlat&) = default;

    int Get(GlyphInt::Type type) const { return m_values.Get(type).GetInt(); }
    double Get(GlyphFloat::Type type) const { return m_values.Get(type).GetFloat(); }
    bool Get(GlyphBool::Type type) const { return m_values.Get(type).GetBool(); }
    CString Get(GlyphString::Type type) const { return m_values.Get(type).GetString(); }
    // The pointer carries no reference of its own; a caller that keeps it past a later Set or
    // Reset should hold a CPtr.
    const CAtt* Get(GlyphAtt::Type type) const { return m_values.Get(type).GetAtt(); }
    CAttValue Get(CAttKey key) const { return m_values.Get(key); }

    void Set(GlyphInt::Type type, int value) { m_values.Set(type, value); }
    void Set(GlyphFloat::Type type, double value) { m_values.Set(type, value); }
    void Set(GlyphBool::Type type, bool value) { m_values.Set(type, value); }
    void Set(GlyphString::Type type, const CString& value) { m_values.Set(type, value); }
    // The reference is taken by value and moved into the stored value, so a caller may hand over
    // its own without another count.
    void Set(GlyphAtt::Type type, Kernel::CPtr<const CAtt> value)
    {
        m_values.Set(type, CAttValue(std::move(value)));
    }
    void Reset(CAttKey key) { m_values.Reset(key); }

    // Whether the values already are what the delta makes them.
    bool Contains(const CGlyphAttsDelta& delta) const;
    void Apply(const CGlyphAttsDelta& delta);
    const CAttsValues& GetValues() const { return m_values; }

    // Equality looks at the attribute values alone, not at the VCObject base.
    bool operator==(const CGlyphAttsFlat& other) const { return m_values == other.m_values; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    CAttsValues m_values;
};

} // namespace Story
