#pragma once

#include <QStringList>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class JavaAppletObject;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

// Makes or edits a Java applet: its class file or archive (with the class
// to start), the other files it needs, whether they are kept inside the
// site, and its parameters in order. After OK, CreateApplet builds the
// applet the dialog describes.
class JavaAppletDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20585,
        IDS_NOT_AN_ARCHIVE = 3529,
        IDS_FILE_MISSING = 2469,
        IDS_FAILED_TO_LOAD = 2381,
    };

    // A new applet when none is given; the applet stays the caller's.
    JavaAppletDlg(DornelDoc* document, const JavaAppletObject* applet, QWidget* parent = nullptr);
    ~JavaAppletDlg() override;

    // The applet the dialog describes: a copy of the edited one or a new
    // one, with its files found or imported into the document. Null (after
    // the message) when the class file cannot be loaded.
    JavaAppletObject* CreateApplet() const;

    const CString& GetClassFile() const { return m_strClassFile; }
    const CString& GetClassName() const { return m_strClassName; }
    bool IsArchive() const { return m_bArchive; }
    bool GetEmbed() const { return m_bEmbed; }
    const std::vector<CString>& GetOtherFiles() const { return m_OtherFiles; }
    // Name and value alternating, in order.
    const std::vector<CString>& GetParams() const { return m_Params; }

    QPushButton* GetBrowseButton() const { return m_pBrowse; }
    QPushButton* GetSelectButton() const { return m_pSelect; }
    QPushButton* GetAddFilesButton() const { return m_pAddFiles; }
    QPushButton* GetDeleteFileButton() const { return m_pDeleteFile; }
    QPushButton* GetAddParamButton() const { return m_pAddParam; }
    QPushButton* GetDeleteParamButton() const { return m_pDeleteParam; }
    QPushButton* GetUpButton() const { return m_pUp; }
    QPushButton* GetDownButton() const { return m_pDown; }
    QPushButton* GetOkButton() const { return m_pOk; }
    QTreeWidget* GetParamList() const { return m_pParams; }
    QListWidget* GetFileList() const { return m_pFiles; }
    QLineEdit* GetClassEdit() const { return m_pClass; }
    QCheckBox* GetEmbedCheck() const { return m_pEmbed; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnBrowse();
    void OnSelectClass();
    void OnAddFiles();
    void OnDeleteFile();
    void OnAddParams();
    void OnEditParam();
    void OnDeleteParam();
    void OnMoveParam(int by);
    void UpdateControls();
    // The class file is missing on disk but its embedded copy stands in.
    bool UsesStoredClassFile() const;

    DornelDoc* m_pDocument;
    const JavaAppletObject* m_pApplet;
    CString m_strClassFile;
    CString m_strClassName;
    bool m_bArchive = false;
    bool m_bEmbed = true;
    std::vector<CString> m_OtherFiles;
    std::vector<CString> m_Params;
    QStringList m_ArchiveClasses;

    QLineEdit* m_pClassFile = nullptr;
    QLineEdit* m_pClass = nullptr;
    QLineEdit* m_pFolder = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QPushButton* m_pSelect = nullptr;
    QPushButton* m_pSetFolder = nullptr;
    QListWidget* m_pFiles = nullptr;
    QPushButton* m_pAddFiles = nullptr;
    QPushButton* m_pDeleteFile = nullptr;
    QCheckBox* m_pEmbed = nullptr;
    QTreeWidget* m_pParams = nullptr;
    QPushButton* m_pAddParam = nullptr;
    QPushButton* m_pDeleteParam = nullptr;
    QPushButton* m_pUp = nullptr;
    QPushButton* m_pDown = nullptr;
    QPushButton* m_pOk = nullptr;
};
