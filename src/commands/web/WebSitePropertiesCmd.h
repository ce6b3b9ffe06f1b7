#pragma once

#include <utility>
#include <vector>

#include "commands/DocumentCmd.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/mfc/Types.h"

class DornelDoc;

// One undoable change of the site's settings: each setter records a value
// and marks its group; only marked groups are applied and undone. Do, Undo
// and Redo exchange the marked values with the document's, group by group
// in a fixed order, so the command always holds the version that is not in
// the document.
class WebSitePropertiesCmd : public DocumentCmd
{
public:
    enum ChangeBit : DWORD
    {
        FavIconGroup = 0x1,
        BaseUrlGroup = 0x2,
        AnalyticsGroup = 0x4,
        CodePageGroup = 0x8,
        WbrTagGroup = 0x10,
        NavTreeFileGroup = 0x20,
        PageFileExtGroup = 0x40,
        CentreGroup = 0x80,
        ResourceNamesGroup = 0x100,
        AuthorGroup = 0x200,
        WarnUpperCaseGroup = 0x400,
        TextAsPicturesGroup = 0x800,
        OptimiseGroup = 0x1000,
        SitemapFileGroup = 0x2000,
        DescriptionGroup = 0x4000,
        LanguageGroup = 0x8000,
        SearchEngineGroup = 0x10000,
        SchemeMatchGroup = 0x20000,
        MapsKeyGroup = 0x40000,
    };

    // Description 0 gives "Set Web Site Properties".
    explicit WebSitePropertiesCmd(DornelDoc& document, UINT descriptionId = 0);
    ~WebSitePropertiesCmd() override;

    void SetFavIcon(const ResourceOutputPair& icon);
    // The address is stored ending in '/' unless empty or already ending
    // in a separator.
    void SetBaseUrl(const CString& url, bool forceAbsoluteLinks);
    void SetAnalytics(bool on, int type, const CString& name, const CString& hash);
    void SetCodePage(DWORD codePage, bool objectIds, bool columnIds, bool rowIds, bool cellIds);
    void SetWriteWbrTag(bool write);
    // The script's path in the site: its folder and its file name.
    void SetNavTreeFile(const CString& path);
    // Also lists the pages whose file names carry the current extension;
    // only those are renamed.
    void SetPageFileExt(const CString& extension);
    void SetCentre(bool centre);
    void SetResourceNameRules(bool removeSymbols, bool removeSpaces, bool lowerCase);
    void SetSchemeMatch(bool match);
    void SetAuthorInfo(const CString& author, const CString& copyright, bool exportDate);
    void SetWarnUpperCase(bool warn);
    void SetTextAsPictures(bool pictures);
    void SetOptimise(int optimise);
    // The sitemap's file name; its folder stays.
    void SetSitemapFile(const CString& name);
    void SetSiteDescription(const CString& description, const CString& searchWords);
    void SetLanguage(const CString& language);
    void SetSearchEngineOptions(int flags, int frequency, int priority);
    void SetMapsKey(bool hasKey, const CString& key);

    bool HasChanges() const { return m_dwChanges != 0; }
    DWORD GetChanges() const { return m_dwChanges; }

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Exchange();
    void ExchangeFileNames();

    DornelDoc& m_Document;
    UINT m_nDescriptionId;
    DWORD m_dwChanges = 0;

    ResourceOutputPair m_FavIcon;
    CString m_strSiteUrl;
    bool m_bForceAbsoluteLinks = false;
    // The first run gives the address its stored form; later runs only
    // exchange.
    bool m_bUrlNormalised = false;
    bool m_bAnalytics = false;
    int m_nAnalyticsType = 0;
    CString m_strAnalyticsName;
    CString m_strAnalyticsHash;
    DWORD m_nCodePage = 0;
    bool m_bWriteIdObject = false;
    bool m_bWriteIdColumn = false;
    bool m_bWriteIdRow = false;
    bool m_bWriteIdCell = false;
    bool m_bWriteWbrTag = false;
    // The navigation script's output file as it stands with the new path.
    WebOutputFile m_NavTreeFile;
    CString m_strPageFileExt;
    // The pages to rename (normal spread indices, fixed when the extension
    // is set), each with the file name it does not have now.
    std::vector<std::pair<int, CString>> m_PageList;
    bool m_bCentre = true;
    bool m_bRemoveSymbols = false;
    bool m_bRemoveSpaces = false;
    bool m_bLowerCase = false;
    bool m_bSchemeMatch = false;
    CString m_strAuthor;
    CString m_strCopyright;
    bool m_bExportDate = false;
    bool m_bWarnUpperCase = false;
    bool m_bTextAsPictures = true;
    int m_nOptimise = 0;
    CString m_strSitemapFile;
    CString m_strSiteDescription;
    CString m_strSearchWords;
    CString m_strLanguage;
    int m_nSearchEngineFlags = 0;
    int m_nSitemapFrequency = 0;
    int m_nSitemapPriority = 0;
    bool m_bHasMapsKey = false;
    CString m_strMapsKey;
};
