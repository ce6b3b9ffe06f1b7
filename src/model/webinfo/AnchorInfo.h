#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;

// The settings of an anchor (a named target inside a page) that the
// navigation writers use when anchors are listed in navigation bars.
class AnchorInfo : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(AnchorInfo)

public:
    AnchorInfo() = default;
    AnchorInfo(bool includeInNav, const CString& title, bool separatorBefore, bool separatorAfter,
               const CString& description);
    AnchorInfo(const AnchorInfo& other);
    ~AnchorInfo() override = default;

    // The drawable's archive form carries the values; this writes nothing.
    void Serialize(CArchive& ar) override;
    // Equal when both are left out of navigation, or when both are listed
    // with the same title, separators and description.
    virtual bool IsEqual(const AnchorInfo& other) const;
    virtual AnchorInfo& operator=(const AnchorInfo& other);

    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<AnchorInfo>& GetAttributeTable();

    bool GetIncludeAnchorInNav() const { return m_bIncludeAnchorInNav; }
    void SetIncludeAnchorInNav(bool include) { m_bIncludeAnchorInNav = include; }
    const CString& GetAnchorTitle() const { return m_strAnchorTitle; }
    void SetAnchorTitle(const CString& title) { m_strAnchorTitle = title; }
    bool GetSeparatorBefore() const { return m_bSeparatorBefore; }
    void SetSeparatorBefore(bool on) { m_bSeparatorBefore = on; }
    bool GetSeparatorAfter() const { return m_bSeparatorAfter; }
    void SetSeparatorAfter(bool on) { m_bSeparatorAfter = on; }
    const CString& GetNavDescription() const { return m_strNavDescription; }
    void SetNavDescription(const CString& description) { m_strNavDescription = description; }

private:
    bool m_bIncludeAnchorInNav = false;
    CString m_strAnchorTitle;
    bool m_bSeparatorBefore = false;
    bool m_bSeparatorAfter = false;
    CString m_strNavDescription;
};
