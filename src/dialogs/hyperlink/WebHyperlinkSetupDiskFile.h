#pragma once

#include <memory>

#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"
#include "platform/kernel/CPtr.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class WebOutputFile;

namespace VorelGDI {
class DocResource;
}

// A file on the user's disk, embedded into the site document or linked,
// published as an output file of the site.
class WebHyperlinkSetupDiskFile : public WebHyperlinkSetupPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20568,
        IDC_PATH = 24956,
        IDC_BROWSE = 24955,
        IDC_EMBED = 24865,
        IDC_EXPORT_OPTIONS = 27245,
        IDC_ABSOLUTE = 24377,
        IDS_DESCRIPTION = 6258,
        IDS_NO_SUCH_FILE = 2469,
        IDS_LOAD_FAILED = 2381,
        MaxFileHistory = 10,
    };

    WebHyperlinkSetupDiskFile(DornelDoc* document, WebHyperlinkSetup* dialog, bool formAction);
    ~WebHyperlinkSetupDiskFile() override;

    void LoadLink(const Hyperlink* link) override;
    void LoadTextLink(const Story::CHyperLinkAtt* attribute) override;
    void StoreLink(Hyperlink* link) override { UpdateLink(link); }
    void UpdateLink(Hyperlink* link) override;
    void StoreTextLink(HyperLinkAttProxy* attribute) override;
    void GetLinkDescription(CString& text) override;
    int GetLinkType() override { return 4; }
    bool Validate() override;
    void GetFrameDescription(CString& text) override;

    // Shared by every file page of the program's run.
    static bool& EmbedFlag();
    // The path in its stored (UNC) form and back; paths are the same here.
    static CString ToUNC(const CString& path) { return path; }
    static CString FromUNC(const CString& path) { return path; }

    bool m_bExportAbsolute = false;
    const WebOutputFile& GetOutputFile() const { return *m_pOutputFile; }

    QComboBox* GetPathCombo() const { return m_pPath; }
    QCheckBox* GetEmbedBox() const { return m_pEmbed; }
    QPushButton* GetBrowseButton() const { return m_pBrowse; }
    QPushButton* GetExportOptionsButton() const { return m_pExportOptions; }

protected:
    void OnInitPage() override;

private:
    void OnBrowse();
    // The site folder and name the file is published under.
    void OnExportOptions();
    // The tip shows the chosen site path, when there is one.
    void ShowExportPath();
    // The page's resource when it still stands for the path, embedded.
    bool KeepsEmbeddedResource(const CString& path) const;
    Kernel::CPtr<VorelGDI::DocResource> GetResource();

    bool m_bFormAction;
    std::unique_ptr<WebOutputFile> m_pOutputFile;
    Kernel::CPtr<VorelGDI::DocResource> m_pResource;
    QComboBox* m_pPath = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QCheckBox* m_pEmbed = nullptr;
    QPushButton* m_pExportOptions = nullptr;
    QCheckBox* m_pAbsolute = nullptr;
};
