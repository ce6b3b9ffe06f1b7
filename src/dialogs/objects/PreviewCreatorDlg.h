#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class QComboBox;
class QLineEdit;

// Asks the batch preview generator for the sizes, formats and quality of
// the thumbnails and previews it writes. The opener sets the five values
// before DoModal and, after OK, keeps them for its next run.
class PreviewCreatorDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20381,
        IDC_THUMBNAIL_SIZE = 24767,
        IDC_PREVIEW_SIZE = 24768,
        IDC_QUALITY = 24769,
        IDC_THUMBNAIL_FORMAT = 24518,
        IDC_PREVIEW_FORMAT = 24519,
        IDS_NUMBER_RANGE = 6759,
    };
    // The formats' indexes in the two lists.
    enum Format
    {
        Jpeg = 0,
        Gif = 1,
        Png = 2,
    };
    static constexpr int kMinQuality = 2;
    static constexpr int kMaxQuality = 255;

    explicit PreviewCreatorDlg(QWidget* parent = nullptr);
    ~PreviewCreatorDlg() override;

    int m_nThumbnailSize = 0;
    int m_nPreviewSize = 0;
    int m_nQuality = 0;
    int m_nThumbnailFormat = 0;
    int m_nPreviewFormat = 0;

    QLineEdit* GetEdit(UINT id) const;
    QComboBox* GetFormatList(UINT id) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QLineEdit* m_pThumbnailSize;
    QLineEdit* m_pPreviewSize;
    QLineEdit* m_pQuality;
    QComboBox* m_pThumbnailFormat;
    QComboBox* m_pPreviewFormat;
};
