#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class PVRolloverObject;
class QLineEdit;
class QListWidget;
class QPushButton;
class WebSiteDirectory;

// Shows the files of an imported rollover and lets the user choose the site
// folder they are published to. OK with another folder records the change
// as one step; OK without one, and Cancel, change nothing.
class PVRolloverEditDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20539,
        IDC_SET_FOLDER = 24666,
        IDC_FILES = 24667,
        IDC_SOURCE = 24668,
        IDC_FOLDER = 24669,
        IDS_CHOOSE_FOLDER = 6049,
    };

    PVRolloverEditDlg(DornelDoc* document, PVRolloverObject* rollover, QWidget* parent = nullptr);
    ~PVRolloverEditDlg() override;

    // "Set Folder...": the site folder chooser, starting at the current
    // folder; OK there takes its folder.
    void OnSetFolder();
    bool IsFolderChanged() const { return m_bChanged; }
    // The folder chosen; null for the site's root.
    WebSiteDirectory* GetFolder() const { return m_pFolder; }

    QLineEdit* GetSourceEdit() const { return m_pSource; }
    QListWidget* GetFileList() const { return m_pFiles; }
    QLineEdit* GetFolderEdit() const { return m_pFolderEdit; }
    QPushButton* GetSetFolderButton() const { return m_pSetFolder; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ShowFolder();

    DornelDoc* m_pDocument;
    PVRolloverObject* m_pRollover;
    WebSiteDirectory* m_pFolder = nullptr;
    bool m_bChanged = false;
    QLineEdit* m_pSource = nullptr;
    QListWidget* m_pFiles = nullptr;
    QLineEdit* m_pFolderEdit = nullptr;
    QPushButton* m_pSetFolder = nullptr;
};
