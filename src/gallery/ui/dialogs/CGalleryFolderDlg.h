#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CGalleryObject;
class QLineEdit;
class QPushButton;

// A folder a gallery writes pictures into, chosen with Browse and shown in
// a read-only box. OK refuses an empty folder and one that neither exists
// nor can be made, each with its warning; otherwise the folder is handed
// to the image set.
class CGalleryFolderDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_BROWSE = 24203,
        IDC_FOLDER = 24780,
    };

    const CString& GetFolder() const { return m_strFolder; }
    QLineEdit* GetFolderEdit() const { return m_pFolderEdit; }
    void OnBrowse();

protected:
    // The explanation is a string number; emptyId and failedId the warnings.
    // With an OK text the dialog has that one button and no Cancel.
    CGalleryFolderDlg(UINT templateId, UINT explanationId, UINT emptyId, UINT failedId,
                      CGalleryObject* imageSet, const CString& folder, const QString& okText,
                      QWidget* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The folder the browser opens on; empty for none.
    virtual CString BrowseStart() const { return m_strFolder; }
    // A folder that stands for another (never made on disk).
    virtual bool IsStandInFolder(const CString&) const { return false; }
    // Hands the folder chosen to the image set.
    virtual void StoreFolder(const CString& folder) = 0;
    CGalleryObject* GetImageSet() const { return m_pImageSet; }

private:
    CGalleryObject* m_pImageSet;
    CString m_strFolder;
    UINT m_nEmptyId;
    UINT m_nFailedId;
    QLineEdit* m_pFolderEdit;
};
