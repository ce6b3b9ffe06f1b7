#pragma once

#include <compare>
#include <cstdint>

#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CString.h"

class CArchive;
class PropertyExchange;

// A 128-bit identifier of styles and their categories. A default-made id is
// empty (null). Generated ids are random (version-4 layout, from the
// system's strong generator), so they never equal an id read from the
// older 32-bit form, whose upper 96 bits are zero.
//
// Text form: 32 lower-case hexadecimal digits, most significant first; the
// empty id is the empty string.
// Archive form: the upper 64 bits, then the lower 64 bits, each a
// little-endian ULONGLONG (16 bytes; an empty id is 16 zero bytes).
// Property form: the value "Id" (string, the text form); an empty id is
// written only when the pass writes all values.
class VCCryptoID : public IPropHandler
{
public:
    VCCryptoID() = default;
    VCCryptoID(std::uint64_t high, std::uint64_t low) : m_high(high), m_low(low) {}
    VCCryptoID(const VCCryptoID&) = default;
    VCCryptoID& operator=(const VCCryptoID&) = default;
    ~VCCryptoID() override = default;

    // A new unique id.
    static VCCryptoID GenerateId();
    // The fixed id of the default object-style category. Its version bits
    // are 0, so no generated id equals it, and its upper bits are not all
    // zero, so no id of the older 32-bit form does.
    static VCCryptoID GetDefaultCatId() { return VCCryptoID(0x0defa017ca7e0000ull, 0x8000000000000001ull); }
    // The id of the text form; false (and the id untouched) for text that
    // is neither empty nor 32 hexadecimal digits.
    bool FromString(const CString& text);
    CString AsString() const;

    bool IsNull() const { return m_high == 0 && m_low == 0; }
    explicit operator bool() const { return !IsNull(); }
    std::uint64_t High() const { return m_high; }
    std::uint64_t Low() const { return m_low; }

    bool operator==(const VCCryptoID& other) const { return m_high == other.m_high && m_low == other.m_low; }
    std::strong_ordering operator<=>(const VCCryptoID& other) const
    {
        if (const auto c = m_high <=> other.m_high; c != 0)
            return c;
        return m_low <=> other.m_low;
    }

    void Serialize(CArchive& ar);
    // The older form: one 32-bit number (0 for none). Storing an id that
    // does not fit in 32 bits throws CInvalidArgException.
    void SerializeFromDWORD(CArchive& ar);

    bool GetProperties(IClassProperty* node) override;
    // False, with the id untouched, when "Id" is present but not an id.
    // A missing "Id" empties the id when the pass fills defaults.
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "VCCryptoID"; }

private:
    // The id as "Id" in either direction; the null id is the default.
    bool Exchange(PropertyExchange& ex);

    std::uint64_t m_high = 0;
    std::uint64_t m_low = 0;
};

size_t qHash(const VCCryptoID& id, size_t seed = 0) noexcept;
