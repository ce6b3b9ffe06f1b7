#pragma once

#include <memory>

#include "model/resources/ResourceOutputPair.h"
#include "platform/gdi/DocResource.h"
#include "platform/story/atts/CHyperLinkAtt.h"

class ECommActionInfo;
class Hyperlink;
class HyperlinkTarget;
class ILinkDocument;
class NameValueList;
class PropertyExchange;
class WebPopupInfo;
class WebSiteDirectory;
class WebSiteDirectoryConnection;

// The program's hyperlink on a run of text: the engine's link with what a
// published site needs besides (the linked file and its output, a title,
// an access key, pop-up, e-commerce and database settings, an active frame,
// the record number of a merged page, a forced absolute address). The text
// counterpart of an object's Hyperlink, from which it can be made.
//
// Stored forms: docs/formats.md "Text hyperlink attributes".
class HyperLinkAttProxy : public Story::CHyperLinkAtt
{
    DECLARE_SERIAL(HyperLinkAttProxy)

public:
    static constexpr int kSchema = 92;

    // The values every kind keeps are rows; the parts a kind keeps (the
    // file, the e-commerce records, the database link) archive steps, their
    // keys written by hand in the property form.
    static const AttributeTable<HyperLinkAttProxy>& GetAttributeTable();

    explicit HyperLinkAttProxy(int type = Story::GlyphHyperLink::None);
    HyperLinkAttProxy(const HyperLinkAttProxy& other);
    explicit HyperLinkAttProxy(const Story::CHyperLinkAtt& other);
    // The object link's kind and data; no link gives an empty attribute.
    explicit HyperLinkAttProxy(const Hyperlink* link);
    ~HyperLinkAttProxy() override;
    HyperLinkAttProxy& operator=(const HyperLinkAttProxy&) = delete;

    // The engine part, then what the source kind keeps of the rest; a plain
    // engine attribute gives the defaults.
    void Assign(const Story::CHyperLinkAtt& source);

    // Drops what the new kind does not keep.
    void SetType(int type) override;
    void SetPopup(int popupType, const WebPopupInfo* info);
    void SetDatabaseFile(const CString& text, bool embed);
    // Creates the two records when missing, then copies what is given.
    void SetECommAction(const NameValueList* values, const ECommActionInfo* action);

    // The target window as text, then no active-frame page and its frame.
    void SetTarget(const HyperlinkTarget& target);
    // The target parsed from the text, with the active frame of this link.
    void GetTarget(HyperlinkTarget& target) const;
    // Whether the page (kinds 2 and 5) or the page item (kind 7) exists;
    // true without a document and for other kinds.
    bool IsTargetValid(const ILinkDocument* document) const;

    // Placeholder words become stored tokens (schema above 85) and back.
    static void SerializeUrlString(CArchive& ar, int version, CString& text);
    void SetUrlString(const CString& stored);
    CString GetUrlString() const;

    const ResourceOutputPair& GetTargetFile() const { return m_TargetFile; }
    void SetTargetFile(const ResourceOutputPair& file) { m_TargetFile = file; }
    int GetPopupType() const { return m_nPopupType; }
    const WebPopupInfo* GetPopupInfo() const { return m_pPopupInfo.get(); }
    const NameValueList* GetNameValueList() const { return m_pNameValueList.get(); }
    const ECommActionInfo* GetECommActionInfo() const { return m_pECommActionInfo.get(); }
    bool GetDbFileEmbed() const { return m_bDbFileEmbed; }
    const WebSiteDirectoryConnection* GetDbConnection() const { return m_pDbConnection.get(); }
    // The folder of the database file below the site's root; null without
    // a connection or when the folder is gone.
    WebSiteDirectory* GetDbDirectory(const WebSiteDirectory* root) const;

    char16_t m_cAccessKey = 0;
    int m_nRecordNum = -1;
    int m_nActiveFramePage = -1;
    CString m_strActiveFrame;
    CString m_strTitle;
    bool m_bForceAbsolute = false;

    size_t GetHash() const override;
    HyperLinkAttProxy* Clone() const override { return new HyperLinkAttProxy(*this); }
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    bool IsEqual(const Story::CAtt& other) const override;

private:
    // Kinds whose published address may be forced absolute.
    static bool KeepsForceAbsolute(int type);
    void ClearOwned();

    ResourceOutputPair m_TargetFile;
    int m_nPopupType = 0;
    std::unique_ptr<WebPopupInfo> m_pPopupInfo;
    std::unique_ptr<NameValueList> m_pNameValueList;
    std::unique_ptr<ECommActionInfo> m_pECommActionInfo;
    bool m_bDbFileEmbed = true;
    std::unique_ptr<WebSiteDirectoryConnection> m_pDbConnection;
};
