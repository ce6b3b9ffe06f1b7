/*
 * Holds a document's site-wide publishing options as public fields with defaults, beside three
 * owned objects reached through getters. The fields are read and written directly, so nothing here
 * checks a value or reports a change.
 */
#pragma once

#include <memory>

#include "platform/mfc/CString.h"

// Declared only, which is enough for the unique_ptr members and the references returned below.
class ResourceOutputPair;
class ResourceOutputPairList;
class WebOutputFile;

// The document's site-wide publishing values: descriptions, publishing
// memory, naming and markup options, the page model's kind and the site's
// own resources. Both stored forms of the document carry them.
class DocSiteSettings
{
public:
    DocSiteSettings();
    // Has to be defined where the three owned types are complete, because unique_ptr cannot delete
    // a type that is only declared.
    ~DocSiteSettings();
    DocSiteSettings(const DocSiteSettings&) = delete;
    DocSiteSettings& operator=(const DocSiteSettings&) = delete;

    // The references from these getters stay valid as long as the settings object lives.
    ResourceOutputPairList& GetSiteResources() { return *m_pSiteResources; }
    ResourceOutputPair& GetFavIcon() { return *m_pFavIcon; }
    WebOutputFile& GetSitemapFile() { return *m_pSitemapFile; }

    CString m_strWebSiteDescription;
    CString m_strWebSiteSearchWords;
    // "Paper" 0 or "Web" 1; every load makes it 1.
    int m_nDocMode = 1;
    bool m_bWizardSavedPrevious = false;
    bool m_bIsTemplateDocument = false;
    bool m_bIsWizardDocument = false;
    CString m_strPalette;
    CString m_strLastPublishFolder;
    CString m_strLastFTPAccount;
    CString m_strWebSiteURL;
    bool m_bBackupDocument = false;
    CString m_strWebAuthor;
    CString m_strWebCopyright;
    bool m_bWebDateExport = false;
    CString m_strWebLanguage;
    CString m_strLocalWebUrl;
    // 65001 is the Windows code page number of UTF-8.
    int m_nCodePage = 65001;
    bool m_bWriteIdObject = true;
    bool m_bWriteIdColumn = true;
    bool m_bWriteIdRow = true;
    bool m_bWriteIdCell = true;
    bool m_bRemoveSpacesFromResFileNames = false;
    bool m_bWriteWBRtag = true;
    int m_nWebSearchEngineFlags = 496;
    int m_nSitemapFrequency = 4;
    int m_nSitemapPriority = 5;
    CString m_strSiteBaseUrl;
    bool m_bForceAbsoluteLinks = false;
    bool m_bWebSiteAnalytics = false;
    CString m_strWebSiteAnalyticsName;
    CString m_strWebSiteAnalyticsHash;
    bool m_bMakeResFileNamesLowerCase = false;
    CString m_strLastInitTemplate;
    bool m_bRemoveSymbolsFromResFileNames = false;
    bool m_bInitFromTemplate = false;

private:
    // Filled by the constructor and never replaced, so the getters dereference them without a null
    // test.
    std::unique_ptr<ResourceOutputPairList> m_pSiteResources;
    std::unique_ptr<ResourceOutputPair> m_pFavIcon;
    std::unique_ptr<WebOutputFile> m_pSitemapFile;
};
