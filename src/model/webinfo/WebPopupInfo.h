#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;

// Size, position and browser chrome of the window a link opens as a pop-up.
class WebPopupInfo : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(WebPopupInfo)

public:
    // Bits of ValidFlags: which of the four values are set.
    enum ValidBits
    {
        WidthValid = 0x1,
        HeightValid = 0x2,
        LeftValid = 0x4,
        TopValid = 0x10
    };
    // Bits of ChromeFlags: the browser parts the window shows.
    enum ChromeBits
    {
        Directories = 0x1,
        LocationBar = 0x2,
        MenuBar = 0x4,
        Resizable = 0x8,
        ScrollBars = 0x10,
        StatusBar = 0x20,
        ToolBar = 0x40
    };

    WebPopupInfo() = default;
    WebPopupInfo(const WebPopupInfo& other);
    WebPopupInfo& operator=(const WebPopupInfo& other);
    ~WebPopupInfo() override = default;

    // Flags must agree; each value counts only where its valid bit is set.
    virtual bool IsEqual(const WebPopupInfo& other) const;
    // The feature string of window.open: the size (the rectangle's when one
    // is given: a window sized to its picture), the position and the
    // browser parts, without a final comma.
    CString GetFeatures(const CRect* pictureRect = nullptr) const;

    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nValidFlags = 0;
    int m_nChromeFlags = 0;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<WebPopupInfo>& GetAttributeTable();
};
