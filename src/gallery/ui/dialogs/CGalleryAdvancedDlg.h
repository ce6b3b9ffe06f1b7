#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class CGalleryObject;
class QSpinBox;

// The largest size of a gallery's exported pictures and their JPEG
// quality. OK leaves the new values here; the editor applies them.
class CGalleryAdvancedDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20150,
        IDC_WIDTH = 24834,
        IDC_WIDTH_SPIN = 26799,
        IDC_HEIGHT = 24798,
        IDC_HEIGHT_SPIN = 26796,
        IDC_QUALITY = 24811,
        IDC_QUALITY_SPIN = 26798,
        IDC_EXPLANATION = 24843,
    };

    explicit CGalleryAdvancedDlg(const CGalleryObject& imageSet, QWidget* parent = nullptr);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetQuality() const { return m_nQuality; }
    QSpinBox* GetWidthBox() const { return m_pWidth; }
    QSpinBox* GetHeightBox() const { return m_pHeight; }
    QSpinBox* GetQualityBox() const { return m_pQuality; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_nWidth;
    int m_nHeight;
    int m_nQuality;
    QSpinBox* m_pWidth;
    QSpinBox* m_pHeight;
    QSpinBox* m_pQuality;
};
