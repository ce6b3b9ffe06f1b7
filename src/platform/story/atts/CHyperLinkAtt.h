#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CAtt.h"

template <typename Owner> class AttributeTable;

namespace Story {

// A hyperlink on a run of text (glyph attribute 0): the link type, the
// link text (address, page number, anchor name), the target window, the
// anchor it points to, whether the run is shown underlined and in the link
// colour, and the name and hash of the published page it was resolved to.
class CHyperLinkAtt : public CAtt
{
    DECLARE_SERIAL(CHyperLinkAtt)
public:
    // A page and an anchor name on it; page -1 is no anchor.
    struct Anchor
    {
        int page = -1;
        CString name;
        bool operator==(const Anchor&) const = default;
    };

    static const AttributeTable<CHyperLinkAtt>& GetAttributeTable();

    CHyperLinkAtt() = default;
    // Throws std::out_of_range for a type outside 0 to 14.
    explicit CHyperLinkAtt(int type);
    CHyperLinkAtt(const CHyperLinkAtt&) = default;
    CHyperLinkAtt& operator=(const CHyperLinkAtt&) = default;

    int GetType() const { return m_nType; }
    // Throws std::out_of_range for a type outside 0 to 14.
    virtual void SetType(int type);
    bool IsNone() const { return m_nType == GlyphHyperLink::None; }
    const CString& GetString() const { return m_strLink; }
    virtual void SetString(const CString& text) { m_strLink = text; }
    const CString& GetTargetString() const { return m_strTarget; }
    void SetTargetString(const CString& target) { m_strTarget = target; }
    const Anchor& GetAnchor() const { return m_anchor; }
    void SetAnchor(const Anchor& anchor) { m_anchor = anchor; }
    bool IsUnderlined() const { return m_bUnderlined; }
    void SetUnderlined(bool on) { m_bUnderlined = on; }
    bool IsUsingHyperLinkColour() const { return m_bLinkColour; }
    void SetUsingHyperLinkColour(bool on) { m_bLinkColour = on; }
    const CString& GetVWRName() const { return m_strVWRName; }
    virtual void SetVWRName(const CString& name) { m_strVWRName = name; }
    DWORD GetVWRHash() const { return m_nVWRHash; }
    virtual void SetVWRHash(DWORD hash) { m_nVWRHash = hash; }

    size_t GetHash() const override;
    CHyperLinkAtt* Clone() const override { return new CHyperLinkAtt(*this); }
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    bool IsEqual(const CAtt& other) const override;

private:
    // The rows in either direction; a load refuses what the setters would.
    bool ExchangeValues(PropertyExchange& ex);
    int GetAnchorPage() const { return m_anchor.page; }
    void SetAnchorPage(int page) { m_anchor.page = page; }
    CString GetAnchorName() const { return m_anchor.name; }
    void SetAnchorName(CString name) { m_anchor.name = std::move(name); }
    int m_nType = GlyphHyperLink::None;
    CString m_strLink;
    CString m_strTarget;
    Anchor m_anchor;
    bool m_bUnderlined = true;
    bool m_bLinkColour = true;
    CString m_strVWRName;
    DWORD m_nVWRHash = 0;
};

} // namespace Story
