#pragma once

#include "gallery/ui/dialogs/CGalleryFolderDlg.h"

// Where scanned pictures of the gallery are stored.
class CGalleryTwainExportDlg : public CGalleryFolderDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20772,
        IDC_EXPLANATION = 24861,
    };

    explicit CGalleryTwainExportDlg(CGalleryObject* imageSet, QWidget* parent = nullptr);

protected:
    void StoreFolder(const CString& folder) override;
};
