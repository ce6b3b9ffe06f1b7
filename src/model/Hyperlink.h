#pragma once

#include <memory>

#include "model/HyperlinkTarget.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class ECommActionInfo;
class ILinkDocument;
class NameValueList;
class PropertyExchange;
class WebOutputFile;
class WebPopupInfo;

namespace VorelGDI {
class DocResource;
}

template <typename Owner> class AttributeTable;

// The link of a drawable, a bookmark or a site-tree item: what it points at
// (its kind and that kind's data), where it opens and how it behaves.
// Only the setters change the kind, and SetType drops the data that other
// kinds keep.
//
// Stored forms: docs/formats.md "Hyperlinks".
class Hyperlink : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(Hyperlink)

public:
    // Kinds of link.
    enum LinkType
    {
        NoLink = 0,
        InternetPage = 1,
        SitePage = 2,
        Email = 3,
        File = 4,
        Anchor = 5,
        Image = 6,
        HtmlPageItem = 7,
        ECommerce = 8,
        NavElement = 9,
        TitleOnly = 10,
        UserDetails = 11,
        DatabaseField = 12,
        SmartObject = 13,
        RssFeed = 14,
        HostedFeed = 15
    };

    enum PopupKind
    {
        PopupNoSize = 0,
        PopupFixed = 1,
        PopupImage = 2
    };

    enum NavActionKind
    {
        NavUp = 0,
        NavDown = 1,
        NavLeft = 2,
        NavRight = 3,
        NavPrevious = 4
    };

    enum VwrKind
    {
        VwrNormal = 0,
        VwrChildren = 1,
        VwrReplace = 2
    };

    Hyperlink();
    Hyperlink(const Hyperlink& other);
    ~Hyperlink() override;

    static constexpr int kSchema = 20;

    virtual Hyperlink& operator=(const Hyperlink& other);
    virtual bool IsEqual(const Hyperlink& other) const;
    Hyperlink* Clone() const;

    // --- the kind and its data
    int GetType() const { return m_nType; }
    // Stores the kind and empties the text; kind 0 also drops the popup and
    // the output file's name. Every kind but 8 drops the e-commerce
    // records, every kind but 4 the file.
    void SetType(int type);
    void Clear() { SetType(NoLink); }

    void SetURL(const CString& url);
    void SetEmail(const CString& address);
    void SetAnchor(const CString& anchor);
    // "%d#%s".
    void SetAnchor(int pageIndex, const CString& name);
    void SetSmartObject(const CString& text);
    void SetRSSFeed(const CString& reference);
    void SetSitePage(int pageIndex);
    void SetSitePageIndex(int htmlPageItem);
    // The link shares the resource; the output file goes to the folder.
    void SetFile(VorelGDI::DocResource* resource, const CString& folderPath);
    void SetImage(const CString& text);
    // Creates the two records when missing, then copies what is given.
    void SetECommAction(const NameValueList* values, const ECommActionInfo* action);
    void SetNavElement(int navAction);
    void SetTitleOnly();
    void SetUserData(int field);
    void SetDatabaseField(const CString& field, bool embedFiles, const CString& folderPath);
    void SetVwrFeed(const CString& text);
    // Keeps a copy of the settings (none for null).
    void SetPopup(int popupType, const WebPopupInfo* info);
    // Replaces the text, keeping the kind.
    void SetLinkText(const CString& text) { m_strLinkText = text; }

    // --- output file
    const WebOutputFile& GetOutputFile() const { return *m_pOutputFile; }
    void SetOutputFolderPath(const CString& folderPath);
    void SetOutputFile(const WebOutputFile& file);

    // --- reading
    CString GetURL() const { return m_strLinkText; }
    CString GetEmail() const { return m_strLinkText; }
    CString GetAnchorName() const { return m_strLinkText; }
    CString GetText() const { return m_strLinkText; }
    CString GetRSSFeed() const { return m_strLinkText; }
    // The text of kinds 1, 3, 5, 6 and 13; empty for the others.
    CString GetLinkText() const;
    int GetLinkPage() const { return m_nLinkPage; }
    VorelGDI::DocResource* GetLinkFile() const { return m_pLinkFile.get(); }
    bool GetDbFileEmbed() const { return m_bDbFileEmbed; }
    int GetPopupType() const { return m_nPopupType; }
    const WebPopupInfo* GetPopupInfo() const { return m_pPopupInfo.get(); }
    const ECommActionInfo* GetECommActionInfo() const { return m_pECommActionInfo.get(); }
    const NameValueList* GetNameValueList() const { return m_pNameValueList.get(); }
    int GetNavAction() const { return m_nNavAction; }
    int GetUserDataIndex() const { return m_nUserDataIndex; }
    // The title a published link shows; its placeholders are expanded
    // where it is written.
    const CString& GetTitle() const { return m_strTitle; }

    // Kind 5 with a text: the leading number and what follows the first
    // "#" (the whole text without one); otherwise 0 and empty.
    void ParseAnchor(int& pageIndex, CString& name) const;
    // The page of kinds 2, 5 and 7; 0 otherwise.
    int GetTargetPage() const;
    // The window or frame the link opens in.
    const HyperlinkTarget& GetWindowTarget() const { return m_Target; }
    // Whether the page or HTML page item still exists; true without a
    // document and for kinds without such a target.
    bool IsTargetValid(const ILinkDocument* document) const;
    // The text shown in lists and dialogs; names of pages and feeds come
    // out empty without a document.
    void GetDescription(CString& text, const ILinkDocument* document, bool shortForm) const;
    // The published address of an e-commerce action, with the site's
    // account from the document; empty otherwise. The provider's named
    // window, when the site asks for one, replaces the target name.
    CString GetECommActionUrl(const ILinkDocument* document, CString& targetName) const;

    // --- fields of every kind
    HyperlinkTarget m_Target;
    CString m_strTitle;
    char16_t m_cAccessKey = 0;
    int m_nRecordNum = -1;
    bool m_bForceAbsolute = false;
    CString m_strVWRHash;
    CString m_strVWRName;
    int m_iVwrType = VwrNormal;

    // Every stored value of the link; the property form writes a kind's
    // own records, navigation action and embedding only for that kind.
    static const AttributeTable<Hyperlink>& GetAttributeTable();

    void Serialize(CArchive& ar) override;
    // A read drops the records the kind does not keep.
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void SetKindText(int type, const CString& text);
    // Only kind 8 keeps e-commerce records, only kind 4 a file.
    void KeepKindRecords();

    int m_nType = NoLink;
    CString m_strLinkText;
    int m_nLinkPage = 0;
    Kernel::CPtr<VorelGDI::DocResource> m_pLinkFile;
    int m_nPopupType = PopupNoSize;
    std::unique_ptr<WebPopupInfo> m_pPopupInfo;
    std::unique_ptr<WebOutputFile> m_pOutputFile;
    std::unique_ptr<ECommActionInfo> m_pECommActionInfo;
    std::unique_ptr<NameValueList> m_pNameValueList;
    int m_nNavAction = NavUp;
    int m_nUserDataIndex = 21;
    bool m_bDbFileEmbed = true;
};

// No link, or a link of kind 0.
bool IsEmptyLink(const Hyperlink* link);
