#pragma once

#include <memory>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class Hyperlink;
class IRSSFeedExporter;
class RSSFeedText;
class RSSItem;
template <typename Owner> class AttributeTable;

// One feed or podcast: its texts, links, podcast settings and items.
class RSSChannel : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(RSSChannel)

public:
    using Items = std::vector<Kernel::ClonePtr<RSSItem>>;

    RSSChannel();
    RSSChannel(const RSSChannel& other);
    RSSChannel& operator=(const RSSChannel& other);
    ~RSSChannel() override;

    RSSChannel* Clone() const { return new RSSChannel(*this); }
    bool IsEqual(const RSSChannel& other) const;

    int GetType() const { return m_nType; }
    // Stores the type and names the channel after it ("New PodCast" or
    // "New RSS Feed").
    void SetType(int type);
    bool IsPodcast() const;

    // --- items
    int GetItemCount() const { return static_cast<int>(m_Items.size()); }
    // Null outside the list.
    RSSItem* GetItem(int index) const;
    // Copies the item into the one at the index.
    void SetItem(int index, const RSSItem& item);
    // -1 for an item not in the channel.
    int FindItem(const RSSItem* item) const;
    void SwapItems(int a, int b);
    // False, changing nothing, when either is not in the channel.
    bool SwapItemsByPointer(const RSSItem* a, const RSSItem* b);
    // Takes ownership.
    void AddItem(RSSItem* item);
    // Deletes the item; one not in the channel is ignored.
    void RemoveItem(const RSSItem* item);

    // --- links
    const Hyperlink* GetSiteLink() const { return m_pSiteLink.get(); }
    const Hyperlink* GetImage() const { return m_pImage.get(); }
    // For the visitors that repair or rewrite links in place.
    Hyperlink* GetSiteLink() { return m_pSiteLink.get(); }
    Hyperlink* GetImage() { return m_pImage.get(); }
    // Keep a copy (none for null).
    void SetSiteLink(const Hyperlink* link);
    void SetImage(const Hyperlink* link);
    // Keep the link given and hand back the one held.
    Hyperlink* ExchangeSiteLink(Hyperlink* link);
    Hyperlink* ExchangeImage(Hyperlink* link);

    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& text) { m_strTitle = text; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& text) { m_strDescription = text; }
    const CString& GetLangCode() const { return m_strLangCode; }
    void SetLangCode(const CString& text) { m_strLangCode = text; }
    int GetExplicit() const { return m_nExplicit; }
    void SetExplicit(int value) { m_nExplicit = value; }
    const CString& GetCategory() const { return m_strCategory; }
    void SetCategory(const CString& text) { m_strCategory = text; }
    int GetITunesCategory() const { return m_nITunesCategory; }
    void SetITunesCategory(int value) { m_nITunesCategory = value; }
    bool GetBlock() const { return m_bBlock; }
    void SetBlock(bool block) { m_bBlock = block; }
    const CString& GetAuthorName() const { return m_strAuthorName; }
    void SetAuthorName(const CString& text) { m_strAuthorName = text; }
    const CString& GetWebmaster() const { return m_strWebmaster; }
    void SetWebmaster(const CString& text) { m_strWebmaster = text; }
    const CString& GetCopyright() const { return m_strCopyright; }
    void SetCopyright(const CString& text) { m_strCopyright = text; }
    const CString& GetKeywords() const { return m_strKeywords; }
    void SetKeywords(const CString& text) { m_strKeywords = text; }
    const CString& GetSummary() const { return m_strSummary; }
    void SetSummary(const CString& text) { m_strSummary = text; }

    // The archive form of the collection's schema.
    void Serialize(CArchive& ar, int schema);
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    // The channel element with its items.
    void WriteXml(RSSFeedText& target, IRSSFeedExporter& exporter) const;
    void WriteITunesCategory(RSSFeedText& target) const;

    static const AttributeTable<RSSChannel>& GetAttributeTable();

    int m_nType = 0;
    Items m_Items;
    CString m_strTitle;
    CString m_strDescription;
    std::unique_ptr<Hyperlink> m_pSiteLink;
    std::unique_ptr<Hyperlink> m_pImage;
    CString m_strLangCode;
    int m_nExplicit = -1;
    CString m_strCategory;
    int m_nITunesCategory = 0;
    bool m_bBlock = false;
    CString m_strAuthorName;
    CString m_strWebmaster;
    CString m_strCopyright;
    CString m_strKeywords;
    CString m_strSummary;
};
