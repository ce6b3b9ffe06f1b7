#pragma once

#include "platform/common/VCObject.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"

class PropertyExchange;

// A font map held by an attribute manager: the substitutes chosen for
// faces. Embedded fonts are never kept here.
class KeyFontMap : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(KeyFontMap)

public:
    KeyFontMap();
    KeyFontMap(const KeyFontMap& other);
    KeyFontMap& operator=(const KeyFontMap&) = delete;

    VCFontMap* GetFontMap() const { return m_fontMap.get(); }
    // Keeps a copy of the map without its embedded fonts.
    void SetFontMap(const VCFontMap& map);

    // Schema 10, then the map's entries.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    Kernel::CPtr<VCFontMap> m_fontMap;
};
