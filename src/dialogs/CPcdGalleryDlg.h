#pragma once

#include "platform/ui/services/VCResourceDialog.h"
#include "settings/PhotoCDLibrary.h"

class DNMcGalleryLb;

// The thumbnails of a Photo CD disc's overview file, one to pick; after
// OK the picked image's file name.
class CPcdGalleryDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20360,
        IDC_GALLERY = 24096,
    };

    CPcdGalleryDlg(PhotoCDLibrary& library, const CString& overviewPath, QWidget* parent = nullptr);
    ~CPcdGalleryDlg() override;

    // The overview's path until OK, then the picked image's file name.
    const CString& GetFileName() const { return m_strFileName; }
    DNMcGalleryLb* GetGallery() const { return m_pGallery; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    PhotoCDLibrary& m_library;
    PhotoCDLibrary::Handle m_overview = 0;
    bool m_bOpen = false;
    DNMcGalleryLb* m_pGallery;
    CString m_strFileName;
};
