#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class WebFileTreeCtrl;
class WebOutputFile;
class WebSiteDirectory;

// "Site Resource Manager": the user picks a site folder and, in its second
// form, the file's name in it (or its default name), and may make new
// folders there. A subclass adds its own test of the choice before OK.
class WebDirBrowserDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD_FOLDER = 20537,
        IDD_NAME = 20554,
        IDD_NAME_OR_DEFAULT = 20679,
        IDC_TREE = 24645,
        IDC_NEW_FOLDER = 25806,
        IDC_NAME = 27338,
        IDC_USE_DEFAULT = 26269,
        IDC_DEFAULT_NAME = 27397,
        IDC_CHOOSE_NAME = 26277,
        IDS_CHOOSE_A_NAME = 6317,
        IDS_INVALID_CHARACTERS = 6213,
        IDS_NAME_EXISTS = 6214,
        IDS_ENTER_FOLDER_NAME = 6313,
    };

    // The folder only.
    WebDirBrowserDlg(DornelDoc* document, const CString& title, const CString& prompt,
                     WebSiteDirectory* folder, QWidget* parent = nullptr);
    // The folder and a file name; with a default name the user may take it.
    WebDirBrowserDlg(DornelDoc* document, const CString& title, const CString& prompt, const CString& name,
                     bool canChangeExtension, const CString& allowedExtensions,
                     const CString& defaultExtension, const CString* defaultName, WebSiteDirectory* folder,
                     QWidget* parent = nullptr);
    ~WebDirBrowserDlg() override;

    // Where a published file goes: the chooser opens on the output
    // setting's folder with the proposed name (its extension fixed, or one
    // of the allowed list, "png;gif"); on OK the chosen folder and name go
    // into the setting.
    static bool ChooseOutputFile(DornelDoc* document, WebOutputFile& output, const CString& proposed,
                                 const CString& title, const CString& prompt, QWidget* parent,
                                 const CString& allowedExtensions = CString());

    // After OK: the folder, and the name (empty for the default name).
    WebSiteDirectory* GetFolder() const { return m_pFolder; }
    const CString& GetName() const { return m_strName; }

    WebFileTreeCtrl* GetTree() const { return m_pTree; }
    QLineEdit* GetNameEdit() const { return m_pNameEdit; }
    QRadioButton* GetUseDefault() const { return m_pUseDefault; }
    QRadioButton* GetChooseName() const { return m_pChooseName; }
    QPushButton* GetNewFolderButton() const { return m_pNewFolder; }
    QPushButton* GetOkButton() const { return m_pOK; }

    // "&New Folder" under the selected folder.
    void OnNewFolder();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The subclasses' test of the choice; true here.
    virtual bool AcceptChoice() { return true; }
    void UpdateControls();

private:
    void Build(const CString& prompt);
    bool CheckName();
    WebSiteDirectory* SelectedFolder() const;

    DornelDoc* m_pDocument;
    bool m_bWithName;
    CString m_strTitle;
    CString m_strName;
    bool m_bCanChangeExtension = true;
    CString m_strAllowed;
    CString m_strDefaultExtension;
    bool m_bHasDefault = false;
    CString m_strDefaultName;
    WebSiteDirectory* m_pFolder;
    WebFileTreeCtrl* m_pTree = nullptr;
    QLabel* m_pPrompt = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
    QRadioButton* m_pUseDefault = nullptr;
    QRadioButton* m_pChooseName = nullptr;
    QLineEdit* m_pDefaultName = nullptr;
    QPushButton* m_pNewFolder = nullptr;
    QPushButton* m_pOK = nullptr;
};
