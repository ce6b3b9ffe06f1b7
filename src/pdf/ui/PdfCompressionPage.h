#pragma once

#include "platform/ui/CPropertyPage.h"

class PublishPDFSettings;
class QCheckBox;
class QSpinBox;

// How fonts and pictures go into the file: font subsets and the
// resolutions pictures and rastered effects are drawn at.
class PdfCompressionPage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_SUBSET_FONTS = 29601,
        IDC_SUBSET_LIMIT = 29602,
        IDC_RASTER_RESOLUTION = 29603,
        IDC_MIN_RESOLUTION = 29604,
    };

    explicit PdfCompressionPage(PublishPDFSettings& settings);
    ~PdfCompressionPage() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ShowValues();
    void TakeValues();

    PublishPDFSettings& m_rSettings;
    QCheckBox* m_pSubsetFonts = nullptr;
    QSpinBox* m_pSubsetLimit = nullptr;
    QSpinBox* m_pRasterResolution = nullptr;
    QSpinBox* m_pMinResolution = nullptr;
};
