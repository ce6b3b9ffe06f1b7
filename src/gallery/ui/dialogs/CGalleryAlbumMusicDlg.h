#pragma once

#include "gallery/ui/dialogs/CFlashPhotoGalleryMusicDlg.h"

class QLabel;

// The music of one album of a gallery, with the caption shown for it.
class CGalleryAlbumMusicDlg : public CFlashPhotoGalleryMusicDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20152,
        IDC_CAPTION_LABEL = 25644,
        IDC_CAPTION = 25643,
    };

    CGalleryAlbumMusicDlg(const CString& file, const CString& caption, QWidget* parent = nullptr);

    void GetResult(CString& file, CString& caption) const;
    // The caption only while the box is ticked and a file is named.
    void UpdateControls() override;
    QLineEdit* GetCaptionEdit() const { return m_pCaption; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strCaption;
    QLabel* m_pCaptionLabel;
    QLineEdit* m_pCaption;
};
