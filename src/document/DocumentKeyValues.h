/*
 * Holds a document's plain settings as public fields, whose initialisers are the values a
 * default-constructed object starts with. Nothing here checks a value or keeps related fields in
 * step; that is left to the code that sets them.
 */
#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// The document's own settings that its package "document" fork carries as
// plain values, with a new document's values. The FTP account is the
// document's FTPInfoContainer record.
struct DocumentKeyValues
{
    bool m_bPackage = false;
    int m_nModelType = 1;
    int m_nModelSubType = -1;
    CString m_strWebSiteDescription;
    CString m_strWebSiteSearchWords;
    bool m_bWebSiteAnalytics = false;
    int m_nWebSiteAnalyticsType = 0;
    CString m_strWebSiteAnalyticsName;
    CString m_strWebSiteAnalyticsHash;
    int m_nDocMode = 1;
    // Kept apart from the key's text, so code that changes one has to see to the other.
    bool m_bHasMapsKey = false;
    CString m_strMapsKey;
    bool m_bWizardSavedPrevious = false;
    bool m_bIsTemplateDocument = false;
    bool m_bIsWizardDocument = false;
    CString m_strPalette;
    CString m_strSiteBaseUrl;
    bool m_bForceAbsoluteLinks = false;
    CString m_strWebAuthor;
    CString m_strWebCopyright;
    bool m_bWebDateExport = false;
    CString m_strWebLanguage;
    // 65001 is the Windows code page number of UTF-8.
    DWORD m_nCodePage = 65001;
    bool m_bWriteIdObject = true;
    bool m_bWriteIdColumn = true;
    bool m_bWriteIdRow = true;
    bool m_bWriteIdCell = true;
    bool m_bWarnAboutUpperCaseFileNames = true;
    // These three start off while the upper-case warning above starts on.
    bool m_bRemoveSymbolsFromResFileNames = false;
    bool m_bRemoveSpacesFromResFileNames = false;
    bool m_bMakeResFileNamesLowerCase = false;
    bool m_bVwrSchemeMatch = false;
    bool m_bWriteWBRtag = true;
    // A bit set: 496 is 256 + 128 + 64 + 32 + 16, so bits 4 to 8 are on.
    int m_nWebSearchEngineFlags = 496;
    int m_nSitemapFrequencyOption = 4;
    int m_nSitemapPriorityOption = 5;
    CString m_strLastInitTemplate;
    CString m_strLastPublishFolder;
    CString m_strLastFTPAccount;
    CString m_strWebSiteURL;
    CString m_strWebSiteViewURL;
    CString m_strWebSiteBrowser;
    bool m_bBackupDocument = false;
    CString m_strLocalWebUrl;
    bool m_bInitFromTemplate = false;
};
