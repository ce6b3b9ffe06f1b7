#pragma once

#include <memory>

#include "commands/DocumentCmd.h"
#include "model/HyperlinkTarget.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/settings/SpreadSecurityAttributes.h"
#include "model/webinfo/WebSiteDirectoryConnection.h"

class DornelDoc;
class Hyperlink;
class WebSiteDirectory;

// Changes chosen groups of one page's web properties. Each setter marks its
// group; Do, Undo and Redo are one exchange of the marked groups with the
// page, so the command always holds the version the page does not.
class WebPagePropertiesCmd : public DocumentCmd
{
public:
    enum Group : DWORD
    {
        PageNameGroup = 0x1,
        TitleGroup = 0x2,
        FileNameGroup = 0x4,
        FolderGroup = 0x8,
        DescriptionGroup = 0x10,
        LanguageGroup = 0x20,
        SearchEngineGroup = 0x40,
        SoundGroup = 0x80,
        CentreGroup = 0x100,
        TargetGroup = 0x200,
        RedirectGroup = 0x400,
        SecurityGroup = 0x800
    };

    // The page is the normal spread at the index, looked up on every run;
    // description 0 reads "Set Web Page Properties".
    WebPagePropertiesCmd(DornelDoc& document, int spreadIndex, UINT description = 0);
    ~WebPagePropertiesCmd() override;

    void SetPageName(const CString& name);
    // The text is kept only when the title is used; otherwise the page's
    // title text is emptied.
    void SetTitle(bool useTitle, const CString& text);
    void SetFileName(const CString& name);
    // Null for the site root.
    void SetFileNameAndFolder(const CString& name, const WebSiteDirectory* folder);
    void SetSearchText(const CString& description, const CString& searchWords, bool includeSiteKeywords);
    void SetLanguage(const CString& language);
    void SetSearchEngine(int flags, int frequency, int priority);
    void SetSound(const ResourceOutputPair& sound, bool loop);
    void ClearSound();
    void SetCentring(int centre);
    void SetTarget(const HyperlinkTarget& target, bool activeFrameRedirect);
    // Keeps a copy of the link (null: no redirect).
    void SetRedirect(const Hyperlink* link, int interval);
    void SetSecurity(const SpreadSecurityAttributes& security);

    DWORD GetChangeMask() const { return m_nMask; }

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    DornelDoc& m_Document;
    int m_nSpreadIndex;
    UINT m_nDescription;
    DWORD m_nMask = 0;
    CString m_strPageName;
    bool m_bUseTitle = false;
    CString m_strTitleText;
    CString m_strFileName;
    WebSiteDirectoryConnection m_Directory;
    CString m_strDescription;
    CString m_strSearchWords;
    bool m_bIncludeSiteKeywords = false;
    CString m_strLanguage;
    int m_nSearchEngineFlags = 0;
    int m_nSitemapFrequency = 0;
    int m_nSitemapPriority = 0;
    ResourceOutputPair m_Sound;
    bool m_bSoundLoop = false;
    int m_nCentre = 0;
    HyperlinkTarget m_Target;
    bool m_bActiveFrameRedirect = false;
    std::unique_ptr<Hyperlink> m_pRedirectLink;
    int m_nRedirectInterval = 0;
    SpreadSecurityAttributes m_Security;
};
