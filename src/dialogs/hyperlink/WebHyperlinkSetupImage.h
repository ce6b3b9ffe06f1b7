#pragma once

#include <memory>

#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"
#include "platform/kernel/CPtr.h"

class QCheckBox;
class QLabel;
class QPushButton;
class WebOutputFile;

namespace VorelGDI {
class DocResource;
}

// A link to the full-size picture of the linked picture object. The page
// is there only for pictures; a data-merge picture field shows it with its
// controls disabled.
class WebHyperlinkSetupImage : public WebHyperlinkSetupPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20571,
        IDC_IMAGE = 25203,
        IDC_EXPORT_OPTIONS = 25190,
        IDC_ABSOLUTE = 24377,
        IDS_CHOOSE_LINKED_FILE = 6712,
    };

    WebHyperlinkSetupImage(DornelDoc* document, WebHyperlinkSetup* dialog);
    ~WebHyperlinkSetupImage() override;

    void SetPictureFile(const CString& fileName);
    void SetMergeField();

    void LoadLink(const Hyperlink* link) override;
    void LoadTextLink(const Story::CHyperLinkAtt* attribute) override;
    void StoreLink(Hyperlink* link) override { UpdateLink(link); }
    void UpdateLink(Hyperlink* link) override;
    void StoreTextLink(HyperLinkAttProxy* attribute) override;
    int GetLinkType() override { return 6; }
    bool AllowsFrameTarget() override { return false; }
    bool Validate() override;

    const WebOutputFile& GetOutputFile() const { return *m_pOutputFile; }
    bool IsMergeField() const { return m_bMergeField; }
    bool m_bExportAbsolute = false;

    QCheckBox* GetAbsoluteBox() const { return m_pAbsolute; }
    QPushButton* GetExportOptionsButton() const { return m_pExportOptions; }

protected:
    void OnInitPage() override;

private:
    // The site folder and name the full-size picture is published under.
    void OnExportOptions();
    void ShowExportPath();

    std::unique_ptr<WebOutputFile> m_pOutputFile;
    Kernel::CPtr<VorelGDI::DocResource> m_pResource;
    CString m_strPictureTitle;
    bool m_bMergeField = false;
    QLabel* m_pImage = nullptr;
    QPushButton* m_pExportOptions = nullptr;
    QCheckBox* m_pAbsolute = nullptr;
};
