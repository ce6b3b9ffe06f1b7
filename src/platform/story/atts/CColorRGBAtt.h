/*
 * Declares a text colour held as a single word, cut to 24 bits by both the constructor and SetRGB
 * so that equality and hashing see one form.
 */
#pragma once

#include "platform/story/atts/CColorAtt.h"

template <typename Owner> class AttributeTable;

namespace Story {

// The engine's plain text colour: one colour word.
class CColorRGBAtt : public CColorAtt
{
    DECLARE_SERIAL(CColorRGBAtt)
public:
    static const AttributeTable<CColorRGBAtt>& GetAttributeTable();

    CColorRGBAtt() = default;
    explicit CColorRGBAtt(DWORD rgb) : m_rgb(rgb & 0xFFFFFF) {}
    CColorRGBAtt(const CColorRGBAtt&) = default;

    DWORD GetRGB() const override { return m_rgb; }
    DWORD SetRGB(DWORD rgb) override;

    size_t GetHash() const override;
    CColorRGBAtt* Clone() const override { return new CColorRGBAtt(*this); }
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    bool IsEqual(const CAtt& other) const override;

private:
    // Black, the same default that the table's row gives.
    DWORD m_rgb = 0;
};

} // namespace Story
