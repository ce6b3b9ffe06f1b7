#pragma once

#include <memory>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class DrawObject;
class FileResource;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class WebOutputFile;

namespace VorelGDI {
class DocResource;
}

// What tells the sound dialog from the video dialog: its ids, texts,
// settings and remembered lists.
struct MediaDlgTexts
{
    UINT idd;
    const char16_t* caption;
    const char16_t* mediaGroup;
    const char16_t* embedMedia;
    const char16_t* startOnLoad;
    const char16_t* loop;
    const char16_t* embedSetting;
    const char16_t* embedPictureSetting;
    const char16_t* fileHistory;
    const char16_t* pictureHistory;
    const char16_t* urlHistory;
    const char16_t* lastTypeValue;
    const char16_t* lastTypeDefault;
    const char16_t* importDirValue;
    UINT outputPrompt;
    UINT extensionQuestion;
    // Control ids: file and URL radios, file combo, Browse, embed, Export
    // Options, URL combo, paste, the Icon, Inline and Picture radios, the
    // first icon radio, start, loop, picture combo, picture Browse, embed
    // picture, the first of the three icon pictures.
    UINT fileRadio, urlRadio, fileCombo, browse, embed, exportOptions, urlCombo, paste;
    UINT iconRadio, inlineRadio, pictureRadio, firstIconRadio, start, loopCheck;
    UINT pictureCombo, pictureBrowse, embedPicture, firstIconPicture;
};

// The dialog shared by sounds and videos: the media as a file of the site
// or an address, shown as one of three icons, an inline player or the
// user's picture. It changes no document data; after OK, CreateMediaObject
// builds the new object or the edited copy.
class MediaObjectDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_HINT = 25132,
        IDS_FILE_MISSING = 2469,
        IDS_FAILED_TO_LOAD = 2381,
        IDS_IMPORT_PICTURE = 3417,
    };
    // The display radios.
    enum Display
    {
        DisplayIcon = 0,
        DisplayInline = 1,
        DisplayPicture = 2,
    };

    ~MediaObjectDlg() override;

    int GetDisplayType() const { return m_nDisplayType; }
    const CString& GetMediaPath() const { return m_strMediaPath; }
    const CString& GetPicturePath() const { return m_strPicturePath; }
    const CString& GetUrl() const { return m_strUrl; }
    bool GetLoop() const { return m_bLoop; }
    bool GetEmbedMedia() const { return m_bEmbedMedia; }
    bool GetEmbedPicture() const { return m_bEmbedPicture; }
    const WebOutputFile& GetOutputFile() const { return *m_pOutputFile; }

    QRadioButton* GetFileRadio() const { return m_pFileRadio; }
    QRadioButton* GetUrlRadio() const { return m_pUrlRadio; }
    QComboBox* GetFileCombo() const { return m_pFileCombo; }
    QComboBox* GetUrlCombo() const { return m_pUrlCombo; }
    QComboBox* GetPictureCombo() const { return m_pPictureCombo; }
    QRadioButton* GetDisplayRadio(Display display) const;
    QRadioButton* GetIconRadio(int index) const;
    QCheckBox* GetStartCheck() const { return m_pStart; }
    QCheckBox* GetLoopCheck() const { return m_pLoop; }
    QCheckBox* GetEmbedCheck() const { return m_pEmbed; }
    QCheckBox* GetEmbedPictureCheck() const { return m_pEmbedPicture; }
    QPushButton* GetPictureBrowse() const { return m_pPictureBrowse; }
    QPushButton* GetExportOptionsButton() const { return m_pExportOptions; }

    void OnBrowse();
    void OnBrowsePicture();
    void OnPaste();
    void OnExportOptions();

protected:
    MediaObjectDlg(const MediaDlgTexts& texts, DornelDoc* document, QWidget* parent);

    // For editing, before DoModal: the edited object's settings.
    void SetFromObject(DrawObject* object, int displayType, bool loop, const CString& url,
                       VorelGDI::DocResource* picture);
    // The new object, or the edited copy, with the dialog's media and
    // picture; null (after the message) when the media cannot be loaded
    // while editing.
    DrawObject* CreateMediaObject() const;

    // The object built around the media file and the picture.
    virtual DrawObject* NewObject(FileResource* media, VorelGDI::DocResource* picture) const = 0;
    // The dialog's display type, loop, address and picture into the object.
    virtual void ApplySettings(DrawObject* object, int displayType, bool loop, const CString& url,
                               VorelGDI::DocResource* picture) const = 0;
    // The picture the display type shows when no picture file is used.
    virtual Kernel::CPtr<VorelGDI::DocResource> GetBuiltInPicture(int displayType) const = 0;
    // The filters of the media file's Browse.
    virtual void AddMediaFilters(class VCFileDialog& dialog) const = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void Build();
    void ReadControls();
    void UpdateEnabling();
    // The path names a file, or the held resource is embedded, kept and the
    // same file.
    static bool IsUsable(const CString& path, const VorelGDI::DocResource* held, bool embed);
    // The media file found among the document's resources or imported; null
    // (after the message) when it cannot be.
    Kernel::CPtr<FileResource> ImportMedia() const;
    Kernel::CPtr<VorelGDI::DocResource> ImportPicture() const;

    const MediaDlgTexts& m_Texts;
    DornelDoc* m_pDocument;
    DrawObject* m_pEdited = nullptr;
    VorelGDI::DocResource* m_pMediaResource = nullptr;
    VorelGDI::DocResource* m_pPictureResource = nullptr;
    std::unique_ptr<WebOutputFile> m_pOutputFile;
    int m_nDisplayType = 0;
    bool m_bStartOnLoad = false;
    CString m_strMediaPath;
    int m_nDisplay = DisplayIcon;
    int m_nIcon = 0;
    CString m_strPicturePath;
    bool m_bUrl = false;
    CString m_strUrl;
    bool m_bEmbedPicture = true;
    bool m_bEmbedMedia = true;
    bool m_bLoop = false;

    QRadioButton* m_pFileRadio = nullptr;
    QRadioButton* m_pUrlRadio = nullptr;
    QComboBox* m_pFileCombo = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QCheckBox* m_pEmbed = nullptr;
    QPushButton* m_pExportOptions = nullptr;
    QComboBox* m_pUrlCombo = nullptr;
    QPushButton* m_pPaste = nullptr;
    QRadioButton* m_pDisplay[3] = {};
    QRadioButton* m_pIcons[3] = {};
    QCheckBox* m_pStart = nullptr;
    QCheckBox* m_pLoop = nullptr;
    QComboBox* m_pPictureCombo = nullptr;
    QPushButton* m_pPictureBrowse = nullptr;
    QCheckBox* m_pEmbedPicture = nullptr;
};
