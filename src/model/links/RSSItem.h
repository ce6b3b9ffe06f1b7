#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/COleDateTimeSpan.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class Hyperlink;
class RSSFeedText;
class IRSSFeedExporter;
template <typename Owner> class AttributeTable;

// One article of a feed or one episode of a podcast. Its date is held in
// UTC.
class RSSItem : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(RSSItem)

public:
    RSSItem();
    RSSItem(const RSSItem& other);
    RSSItem& operator=(const RSSItem& other);
    ~RSSItem() override;

    RSSItem* Clone() const { return new RSSItem(*this); }
    bool IsEqual(const RSSItem& other) const;

    const Hyperlink* GetItemLink() const { return m_pItemLink.get(); }
    const Hyperlink* GetEnclosure() const { return m_pEnclosure.get(); }
    // For the visitors that repair or rewrite links in place.
    Hyperlink* GetItemLink() { return m_pItemLink.get(); }
    Hyperlink* GetEnclosure() { return m_pEnclosure.get(); }
    // Keep a copy (none for null).
    void SetItemLink(const Hyperlink* link);
    void SetEnclosure(const Hyperlink* link);
    // Keep the link given and hand back the one held: ownership passes
    // both ways.
    Hyperlink* ExchangeItemLink(Hyperlink* link);
    Hyperlink* ExchangeEnclosure(Hyperlink* link);

    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& text) { m_strTitle = text; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& text) { m_strDescription = text; }
    DWORD GetEnclosureFileSize() const { return m_nEnclosureFileSize; }
    void SetEnclosureFileSize(DWORD size) { m_nEnclosureFileSize = size; }
    const CString& GetEnclosureMimeType() const { return m_strEnclosureMimeType; }
    void SetEnclosureMimeType(const CString& type) { m_strEnclosureMimeType = type; }
    const COleDateTimeSpan& GetDuration() const { return m_Duration; }
    void SetDuration(const COleDateTimeSpan& span) { m_Duration = span; }
    const COleDateTime& GetPublicationDate() const { return m_PublicationDate; }
    void SetPublicationDate(const COleDateTime& date) { m_PublicationDate = date; }
    int GetExplicit() const { return m_nExplicit; }
    void SetExplicit(int value) { m_nExplicit = value; }
    const CString& GetCategory() const { return m_strCategory; }
    void SetCategory(const CString& text) { m_strCategory = text; }
    bool GetBlock() const { return m_bBlock; }
    void SetBlock(bool block) { m_bBlock = block; }
    const CString& GetAuthorEmail() const { return m_strAuthorEmail; }
    void SetAuthorEmail(const CString& text) { m_strAuthorEmail = text; }
    const CString& GetAuthorName() const { return m_strAuthorName; }
    void SetAuthorName(const CString& text) { m_strAuthorName = text; }
    const CString& GetKeywords() const { return m_strKeywords; }
    void SetKeywords(const CString& text) { m_strKeywords = text; }
    const CString& GetSummary() const { return m_strSummary; }
    void SetSummary(const CString& text) { m_strSummary = text; }

    // The archive form of the collection's schema.
    void Serialize(CArchive& ar, int schema);
    // Alone: the collection's schema first.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    // One item element; the channel's type decides the podcast elements.
    void WriteXml(RSSFeedText& target, int channelType, IRSSFeedExporter& exporter) const;

    static const AttributeTable<RSSItem>& GetAttributeTable();

    CString m_strTitle;
    CString m_strDescription;
    std::unique_ptr<Hyperlink> m_pItemLink;
    std::unique_ptr<Hyperlink> m_pEnclosure;
    DWORD m_nEnclosureFileSize = 0;
    CString m_strEnclosureMimeType;
    COleDateTimeSpan m_Duration;
    COleDateTime m_PublicationDate;
    int m_nExplicit = -1;
    CString m_strCategory;
    bool m_bBlock = false;
    CString m_strAuthorEmail;
    CString m_strAuthorName;
    CString m_strKeywords;
    CString m_strSummary;
};

// The current time in UTC, as a feed item's date.
COleDateTime CurrentUtcDate();
