#pragma once

#include "gallery/ui/slideshow/CGallerySlideTabBase.h"

// Where the slide show takes its images from, and its settings saved to
// a file or taken back from one.
class CGallerySlideExportTab : public CGallerySlideTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20166,
        IDC_MEDIA = 24215,
        IDC_EXPORT = 24206,
        IDC_IMPORT = 24214,
        IDS_XML_EXTENSION = 2782,
        IDS_SETTINGS_FILTER = 2783,
        IDS_FOLDER_KEY = 4877,
        IDS_IMPORT_EXPORT_SECTION = 4886,
    };

    CGallerySlideExportTab(DornelDoc* document, FlashSlideGalleryObject* gallery, CGalleryPreviewSlideShowDlg* page,
                           QWidget* parent);
    ~CGallerySlideExportTab() override;

    void OnMedia();
    void OnExportSettings();
    void OnImportSettings();
    const CString& GetSettingsFile() const { return m_strSettingsFile; }

private:
    // The file dialog of both commands; false when cancelled.
    bool ChooseSettingsFile(bool open);

    CString m_strSettingsFile;
};
