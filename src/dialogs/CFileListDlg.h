#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/VUIResizeDlgUtils.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Tech Support Upload": the files support asked for, the user's e-mail
// address (the last one confirmed is offered again) and whether the
// document's gallery files go too.
class CFileListDlg : public VCResourceDialog, public VUIResizeDlgUtils
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20762,
        IDC_INTRO = 27760,
        IDC_FILES = 27740,
        IDC_ADD = 27738,
        IDC_REMOVE = 27739,
        IDC_INCLUDE_GALLERY = 27743,
        IDC_EMAIL_LABEL = 27744,
        IDC_EMAIL = 27742,
        IDS_NEED_EMAIL = 2593,
        IDS_NEED_FILES = 2594,
    };

    explicit CFileListDlg(QWidget* parent = nullptr);

    // The chosen files, in the order added, the gallery choice and the
    // address, as confirmed with OK.
    void GetResult(std::vector<CString>& files, bool& includeGallery, CString& email) const;

    QListWidget* GetFileList() const { return m_pList; }
    QPushButton* GetAddButton() const { return m_pAdd; }
    QPushButton* GetRemoveButton() const { return m_pRemove; }
    QCheckBox* GetGalleryCheck() const { return m_pGallery; }
    QLineEdit* GetEmailEdit() const { return m_pEmail; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnAddFile();
    void OnRemoveFile();

    std::vector<CString> m_files;
    bool m_bIncludeGallery = false;
    CString m_strEmail;
    QListWidget* m_pList;
    QPushButton* m_pAdd;
    QPushButton* m_pRemove;
    QCheckBox* m_pGallery;
    QLineEdit* m_pEmail;
};
