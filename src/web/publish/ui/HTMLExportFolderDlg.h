#pragma once

#include <QRect>

#include "platform/mfc/CString.h"
#include "web/publish/ui/HTMLExportBaseDlg.h"

class DornelView;
class QComboBox;
class QPushButton;

// "Publish To Disk Folder": the pages and the output folder. OK checks the
// folder (creating it when asked), warns before files are overwritten,
// probes that every output file can be written, keeps the folder in the
// history and, when it changed, in the document as one undo step.
class HTMLExportFolderDlg : public HTMLExportBaseDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20547,
        IDC_OUTPUT_FOLDER_GROUP = 26849,
        IDC_FOLDER = 27323,
        IDC_CHOOSE_FOLDER = 27307,
        IDS_INVALID_PATH = 3526,
        IDS_CREATE_FOLDER = 1854,
        IDS_FOLDER_NOT_EMPTY = 1484,
        IDS_OVERWRITE_FILES = 3342,
        IDS_MISSING_LINKED_PAGES = 3979,
        IDS_CANNOT_CREATE_FILES = 3180,
        IDS_CHOOSE_OUTPUT_FOLDER = 1483,
        IDS_HISTORY_SECTION = 4880,
        IDS_HISTORY_NAME = 4881,
        IDS_SET_PUBLISH_OPTIONS = 1746,
    };

    HTMLExportFolderDlg(DornelView* view, DornelDoc* document, int initialPage, QWidget* parent = nullptr);
    ~HTMLExportFolderDlg() override;

    const CString& GetOutputFolder() const { return m_strOutputFolder; }
    DornelView* GetView() const { return m_pView; }
    QComboBox* GetFolderCombo() const { return m_pFolderCombo; }

    bool Validate() override;

    // What this run remembers for the next folder dialog.
    static bool GetRememberedPublishAll();
    static void ResetRemembered();

protected:
    bool DoDataExchange(bool save) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnChooseFolder();

private:
    // The checks of OK before the dialog closes; false stops, the dialog
    // staying open.
    bool CheckFolder();

    DornelView* m_pView;
    CString m_strOutputFolder;
    QComboBox* m_pFolderCombo;
    QPushButton* m_pChooseFolder;
};
