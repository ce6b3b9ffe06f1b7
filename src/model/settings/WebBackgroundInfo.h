#pragma once

#include "model/settings/WebBackgroundImageInfo.h"
#include "platform/mfc/Types.h"

template <typename Owner> class AttributeTable;

// A web page's whole background: the picture settings of the base and the
// colour choice (the surround's colour, the page's own colour).
class WebBackgroundInfo : public WebBackgroundImageInfo
{
    DECLARE_SERIAL(WebBackgroundInfo)

public:
    static constexpr DWORD kWhite = 16777215;
    // The colour choice, apart from the picture settings of the base.
    static const AttributeTable<WebBackgroundInfo>& GetAttributeTable();

    // Not in use, the surround coloured white, the page colour unused.
    WebBackgroundInfo() = default;
    WebBackgroundInfo(const WebBackgroundInfo& other);
    WebBackgroundInfo& operator=(const WebBackgroundInfo& other);
    ~WebBackgroundInfo() override = default;

    // The picture settings, then the colour choice.
    virtual void CopyFrom(const WebBackgroundInfo& other);
    virtual bool IsEqual(const WebBackgroundInfo& other) const;
    using WebBackgroundImageInfo::DiffersFrom;
    virtual bool DiffersFrom(const WebBackgroundInfo& other) const;
    // A new record with the same settings.
    WebBackgroundInfo* Clone() const;

    bool GetInUse() const { return m_bInUse; }
    void SetInUse(bool inUse) { m_bInUse = inUse; }
    bool GetUsePageColour() const { return m_bUsePageColour; }
    void SetUsePageColour(bool use) { m_bUsePageColour = use; }
    bool GetUseColour() const { return m_bUseColour; }
    void SetUseColour(bool use) { m_bUseColour = use; }
    // Colour words (red in the low byte).
    DWORD GetColour() const { return m_Colour; }
    void SetColour(DWORD colour) { m_Colour = colour; }
    DWORD GetOnPageColour() const { return m_OnPageColour; }
    void SetOnPageColour(DWORD colour) { m_OnPageColour = colour; }

    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    bool m_bInUse = false;
    bool m_bUsePageColour = false;
    bool m_bUseColour = true;
    DWORD m_Colour = kWhite;
    DWORD m_OnPageColour = kWhite;
};
