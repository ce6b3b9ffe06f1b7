#pragma once

#include <array>
#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

class ColourScheme;
class PropertyExchange;
namespace VorelGDI {
class CColour;
}

// The look of a navigation bar's pop-up menus: colours, font, border and
// spacing.
//
// Stored forms: docs/formats.md "Navigation menu settings".
class WebNavMenuProperties : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(WebNavMenuProperties)

public:
    // The seven colours, in their stored order.
    enum Colour
    {
        BorderColour,
        FontColour,
        FontHiColour,
        MenuColour,
        MenuHiColour,
        ArrowColour,
        ArrowHiColour,
        ColourCount
    };
    static constexpr int kSchema = 9;

    // Every flag, number, the font and the seven colours, each key once.
    static const AttributeTable<WebNavMenuProperties>& GetAttributeTable();

    WebNavMenuProperties();
    // The defaults with the scheme's colours.
    explicit WebNavMenuProperties(const ColourScheme* scheme);
    WebNavMenuProperties(const WebNavMenuProperties& other);
    WebNavMenuProperties& operator=(const WebNavMenuProperties& other);
    ~WebNavMenuProperties() override;

    // The font name, "Arial" (string 1237) when none is set.
    CString GetFontName() const;
    void SetFontName(const CString& name) { m_strFontName = name; }
    // The font size in the VCUnit unit given.
    double GetFontSize(int unit) const;

    const VorelGDI::CColour* GetColour(Colour which) const { return m_Colours[which].get(); }
    // Stores a copy; only the menu and highlighted menu colours may be none.
    void SetColour(Colour which, const VorelGDI::CColour* colour);
    // Border, item text, highlighted menu and arrow from scheme colour 0;
    // highlighted text, menu and highlighted arrow from scheme colour 3.
    void SetSchemeColours(const ColourScheme* scheme);

    bool m_bEnabled = true;
    bool m_bLinesBetweenItems = false;
    bool m_bIsShowBottom = true;
    bool m_bIsShowRight = true;
    int m_nBorderSize = 1;
    // Document units.
    int m_nFontSize;
    int m_nOpacity = 100;
    int m_nWidth = 0;
    int m_nGap = 1;
    int m_nTextAlignment = 1;
    int m_nFirstPopup = 1;
    DWORD m_nTextStyle = 0;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    CString m_strFontName;
    std::array<std::unique_ptr<VorelGDI::CColour>, ColourCount> m_Colours;
};
