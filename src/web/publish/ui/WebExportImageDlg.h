#pragma once

#include "platform/mfc/CString.h"
#include "web/publish/ui/WebObjectBasePage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// How a picture is written to the site: its format, JPEG compression, PNG
// options, its name (chosen by the program, in a given format, or the
// user's own path) and whether it stays out of the merging of pictures.
// The base of every page that may write the object as a picture.
class WebExportImageDlg : public WebObjectBasePage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD_BACKGROUND = 20546,
        IDD_GROUP = 20548,
        IDD_IMAGE = 20549,
        IDD_PICTURE = 20550,
        IDD_TEXT = 20551,
        IDC_TEXT = 25476,
        IDC_MODE_PROGRAM = 27560,
        IDC_MODE_FORMAT = 27562,
        IDC_SITE_DEFAULT = 27557,
        IDC_PNG = 27566,
        IDC_GIF = 27563,
        IDC_JPEG = 27564,
        IDC_MODE_PATH = 27570,
        IDC_PATH = 27561,
        IDC_CHOOSE_FILE = 27558,
        IDC_COMPRESSION = 24556,
        IDC_PNG_TRANSPARENCY = 27799,
        IDC_PNG_HACK = 27800,
        IDC_EXCLUDE = 27565,
        IDS_COMPRESSION_RANGE = 3545,
        IDS_HIGHEST_COMPRESSION = 3546,
        IDS_HIGHEST_QUALITY = 3547,
        IDS_SITE_DEFAULT = 3548,
        IDS_YES = 6890,
        IDS_NO = 3961,
        IDS_FOLDER_MISSING = 6044,
        IDS_CHOOSE_PATH = 6603,
        IDS_CHOOSE_FOLDER = 6252,
        IDS_FILE_NAME_PLACEHOLDER = 6042,
        IDS_INVALID_CHARACTERS = 6213,
        IDS_CHOOSE_A_NAME = 6317,
    };
    // The single-page forms over a caller's record.
    enum class Form
    {
        Object,
        Background,
        FolderOnly,
    };

    // The values the page edits, as read and as left.
    struct Values
    {
        int format = 0;
        bool compressionSet = false;
        int compression = 5;
        int pngTransparency = 2;
        int pngHack = 2;
        bool resampleSet = false;
        int resampleQuality = 6;
        int resampleChoice = 0;
        int namingMode = 0;
        // The site path: folder path and name, '/'-separated.
        CString path;
        bool exclude = false;
        bool operator==(const Values& other) const = default;
    };

    // originalName: the picture's own file name (the background forms'
    // caller's name); settings: the record read (null: the defaults).
    // pictureName, when given, stands for the picture's own file name.
    WebExportImageDlg(UINT templateId, WebObjectPropSheet* sheet, DornelDoc* document, DrawObject* object, int kind,
                      const WebExportInfo* settings, Form form = Form::Object,
                      const CString& pictureName = CString());
    ~WebExportImageDlg() override;

    void Apply(WebExportInfo& settings, bool& changed) override;
    bool Prepare(CmdTransaction& transaction) override;

    // Whether the naming controls apply (the group page: only for a whole
    // group written as one picture).
    virtual bool HasNamingOptions() const { return true; }
    // Whether the object may stay out of the merging of pictures.
    virtual bool CanExclude() const;
    // The path shown when none is set.
    virtual CString DefaultFileName() const;
    // Whether JPEG and PNG options apply to what would be written.
    virtual void GetFormatFlags(bool& isJpeg, bool& isPng) const;

    const Values& GetValues() const { return m_Values; }
    const Values& GetReadValues() const { return m_Read; }
    const CString& GetOriginalName() const { return m_strOriginalName; }
    bool CanUseOriginalName() const { return m_bOriginalUsable; }
    const CString& GetAllowedExtensions() const { return m_strAllowed; }
    bool IsAnimatedGif() const { return m_bAnimatedGif; }
    Form GetForm() const { return m_Form; }

    QRadioButton* GetModeRadio(int mode) const;
    // By format number: 0 site default, 1 GIF, 2 JPEG, 3 PNG.
    QRadioButton* GetFormatRadio(int format) const;
    QLineEdit* GetPathEdit() const { return m_pPath; }
    QPushButton* GetChooseFileButton() const { return m_pChooseFile; }
    QComboBox* GetCompressionCombo() const { return m_pCompression; }
    QComboBox* GetPngTransparencyCombo() const { return m_pPngTransparency; }
    QComboBox* GetPngHackCombo() const { return m_pPngHack; }
    QCheckBox* GetExcludeCheck() const { return m_pExclude; }
    QLabel* GetExplanation() const { return m_pExplanation; }

    BOOL OnKillActive() override;
    void OnChooseFile();

protected:
    BOOL OnInitDialog() override;
    // The page's own controls above (the group's treatment) and below (the
    // picture's resampling) the image controls.
    virtual void AddTopControls(QVBoxLayout* layout);
    virtual void AddBottomControls(QVBoxLayout* layout);
    // After every change; the picture pages update their resampling.
    virtual void OptionsChanged() {}
    // The subclass's own checks on leaving; false stays.
    virtual bool ValidateMore() { return true; }
    void UpdateControls();
    // The format that would be written (the site's for "site default"),
    // as a format number 1 to 3; 0 when not known.
    int WrittenFormat() const;
    // The format a name's extension gives, as a format number; 0 for none.
    static int FormatOfName(const CString& name);
    int SiteFormat() const;
    CString SiteDefaultExtension() const;
    // Reads the record into the values (kept as read too).
    void ReadSettings(const WebExportInfo* settings);
    // Writes the values into the record (the state pages' Finish).
    void WriteValues(WebExportInfo& settings) const;
    void SetOriginalName(const CString& name, bool fromResource);
    // Whether the page's values differ from those read.
    bool IsPageChanged() const;

    Values m_Values;
    Values m_Read;
    bool m_bAnimatedGif = false;
    QLabel* m_pExplanation = nullptr;
    CString m_strExplanation;

private:
    // The checks of leaving, in order; false stays on the page.
    bool Validate();
    // The settings an untouched page would leave: no PNG options where PNG
    // is not written, the given format without naming options.
    void Normalise();
    bool ValidatePath();
    void ReadControls();
    void ShowValues();
    static CString CompressionText(int compression);

    Form m_Form;
    CString m_strOriginalName;
    bool m_bOriginalUsable = false;
    CString m_strAllowed;
    // The site folder of the chosen path ('/'-ended) and its name.
    CString m_strFolder;
    CString m_strName;
    bool m_bChosenChange = false;

    QRadioButton* m_pModeProgram = nullptr;
    QRadioButton* m_pModeFormat = nullptr;
    QRadioButton* m_pModePath = nullptr;
    QRadioButton* m_pFormats[4] = {};
    QLineEdit* m_pPath = nullptr;
    QPushButton* m_pChooseFile = nullptr;
    QLabel* m_pCompressionLabel = nullptr;
    QComboBox* m_pCompression = nullptr;
    QLabel* m_pPngTransparencyLabel = nullptr;
    QComboBox* m_pPngTransparency = nullptr;
    QLabel* m_pPngHackLabel = nullptr;
    QComboBox* m_pPngHack = nullptr;
    QCheckBox* m_pExclude = nullptr;
};
