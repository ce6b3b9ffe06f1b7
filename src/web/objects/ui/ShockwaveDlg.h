#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QTreeWidget;
class VideoObject;
class WebOutputFile;

// "Flash": the movie file, whether it is kept inside the site, the files
// the movie loads, the parameters handed to it and the player's display
// options. It changes no document data; after OK, CreateObject builds the
// new movie object or the edited copy.
class ShockwaveDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20687,
        IDC_SCALE = 24518,
        IDC_ALIGNMENT = 24519,
        IDC_QUALITY = 24520,
        IDC_START = 26978,
        IDC_BROWSE = 26979,
        IDC_FILE = 26980,
        IDC_EMBED_MOVIE = 26981,
        IDC_EMBED_FILES = 26982,
        IDC_EXPORT_OPTIONS = 26983,
        IDC_ADD_FILES = 26984,
        IDC_DELETE_FILE = 26985,
        IDC_FILE_DOWN = 26986,
        IDC_FILES = 26987,
        IDC_FILE_UP = 26988,
        IDC_LIVE_CONNECT = 26989,
        IDC_LOOP = 26990,
        IDC_AS_SCRIPT = 26992,
        IDC_ADD_PARAM = 26993,
        IDC_DELETE_PARAM = 26994,
        IDC_PARAM_DOWN = 26995,
        IDC_EDIT_PARAM = 26996,
        IDC_PARAMS = 26997,
        IDC_PARAM_UP = 26998,
        IDC_TRANSPARENT = 26999,
        IDS_FILE_MISSING = 2469,
        IDS_FAILED_TO_LOAD = 2381,
        IDS_FILES_MISSING = 2533,
        IDS_NO_MOVIE = 5559,
        IDS_OUTPUT_PROMPT = 6675,
    };

    // A new movie when object is null; the object stays the caller's.
    ShockwaveDlg(DornelDoc* document, VideoObject* object, QWidget* parent = nullptr);
    ~ShockwaveDlg() override;

    // After OK: the new movie or the edited copy, the caller's; null (after
    // "Failed to load file") when the movie cannot be loaded.
    VideoObject* CreateObject() const;

    const CString& GetMoviePath() const { return m_strMoviePath; }
    const std::vector<CString>& GetFiles() const { return m_Files; }
    // Name and value of each parameter, in order.
    const std::vector<std::pair<CString, CString>>& GetParams() const { return m_Params; }
    const WebOutputFile& GetOutputFile() const { return *m_pOutputFile; }

    QWidget* GetControl(UINT id) const;
    QComboBox* GetFileCombo() const { return m_pFile; }
    QListWidget* GetFileList() const { return m_pFiles; }
    QTreeWidget* GetParamList() const { return m_pParams; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void Build();
    void UpdateButtons();
    void OnBrowse();
    void OnExportOptions();
    void OnAddFiles();
    void OnDeleteFile();
    void OnMoveFile(int by);
    void OnAddParam();
    void OnEditParam();
    void OnDeleteParams();
    void OnMoveParam(int by);
    // The row indexes of the selected parameters, in order.
    std::vector<int> SelectedParamRows() const;
    // The edited object's embedded movie stands in for a file missing on disk.
    bool UsesStoredMovie() const;

    DornelDoc* m_pDocument;
    VideoObject* m_pObject;
    int m_nAlignment = 0;
    int m_nQuality = 4;
    int m_nScaleMode = 0;
    CString m_strMoviePath;
    bool m_bEmbedMovie = true;
    std::unique_ptr<WebOutputFile> m_pOutputFile;
    std::vector<CString> m_Files;
    bool m_bEmbedFiles = true;
    std::vector<std::pair<CString, CString>> m_Params;
    bool m_bParamsAsScript = false;
    bool m_bStartOnLoad = true;
    bool m_bLoop = false;
    bool m_bTransparent = false;
    bool m_bLiveConnect = true;

    QComboBox* m_pFile = nullptr;
    QComboBox* m_pQuality = nullptr;
    QComboBox* m_pAlignment = nullptr;
    QComboBox* m_pScale = nullptr;
    QListWidget* m_pFiles = nullptr;
    QTreeWidget* m_pParams = nullptr;
    QCheckBox* m_pEmbedMovie = nullptr;
    QCheckBox* m_pEmbedFiles = nullptr;
    QCheckBox* m_pAsScript = nullptr;
    QCheckBox* m_pStart = nullptr;
    QCheckBox* m_pLoop = nullptr;
    QCheckBox* m_pTransparent = nullptr;
    QCheckBox* m_pLiveConnect = nullptr;
    QPushButton* m_pExportOptions = nullptr;
};
