#pragma once

#include "gallery/ui/dialogs/CGalleryFolderDlg.h"

// Where a gallery's embedded pictures are written when it changes to
// linked pictures.
class CGalleryLinkExportDlg : public CGalleryFolderDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20156,
        IDC_EXPLANATION = 24855,
    };
    // Stands for the folder of each picture's own original.
    static constexpr const char16_t* kToOriginalFolder = u"TZ_EXPORTTOORIGINALDIR";

    explicit CGalleryLinkExportDlg(CGalleryObject* imageSet, QWidget* parent = nullptr);

protected:
    CString BrowseStart() const override;
    bool IsStandInFolder(const CString& folder) const override;
    void StoreFolder(const CString& folder) override;
};
