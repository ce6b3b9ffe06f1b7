#pragma once

#include <map>

#include "platform/common/VCObject.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/Types.h"

class CArchive;
class PropertyExchange;
template <typename Owner> class AttributeTable;

namespace VorelGDI {

class CColour;

// Replacement colours for the colours of a picture: each entry maps a source
// colour word (the high byte ignored) to a colour object. An entry may map a
// colour to itself (a colour the picture uses that is not replaced). When
// drawing, a pixel or vector colour whose red, green and blue equal a
// source exactly takes the replacement's tinted red, green and blue; its
// alpha stays.
//
// Stored forms: see docs/formats.md "Colour mappers".
class CColourMapper : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CColourMapper)

public:
    CColourMapper() = default;
    CColourMapper(const CColourMapper& other);
    CColourMapper& operator=(const CColourMapper& other);
    ~CColourMapper() override;

    CColourMapper* Clone() const { return new CColourMapper(*this); }

    // Keeps a copy of the replacement (replacing an entry of that source).
    void SetMapping(DWORD source, const CColour& replacement);
    void RemoveMapping(DWORD source);
    void RemoveAll();
    // The replacement of that source, or null.
    const CColour* GetMapping(DWORD source) const;
    int GetCount() const { return static_cast<int>(m_map.size()); }
    bool IsEmpty() const { return m_map.empty(); }
    // The sources in ascending order of their words.
    const std::map<DWORD, Kernel::ClonePtr<CColour>>& GetEntries() const { return m_map; }

    // The word as drawn: the replacement's tinted word for a mapped source,
    // else the word itself (both without a high byte).
    DWORD MapRGB(DWORD word) const;

    // Same sources with equal replacements.
    bool operator==(const CColourMapper& other) const;
    bool operator!=(const CColourMapper& other) const { return !(*this == other); }

    // Reading refuses sources out of ascending order or with a high byte,
    // and counts the file cannot hold (CArchiveException).
    // The replacements, one row after the version byte.
    static const AttributeTable<CColourMapper>& GetAttributeTable();

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    std::map<DWORD, Kernel::ClonePtr<CColour>> m_map;
};

// An owned mapper or null; a reference back to an object read earlier is
// refused (it would have two owners).
CArchive& operator>>(CArchive& ar, CColourMapper*& mapper);

} // namespace VorelGDI
