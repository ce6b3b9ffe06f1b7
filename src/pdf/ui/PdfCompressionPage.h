#pragma once

#include "pdf/ui/PdfSettingsPage.h"

class PublishPDFSettings;
class QCheckBox;
class QSpinBox;

// How fonts and pictures go into the file: font subsets and the
// resolutions pictures and rastered effects are drawn at.
class PdfCompressionPage : public PdfSettingsPage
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

protected:
    BOOL OnInitDialog() override;
    void ShowValues() override;
    void TakeValues() override;

private:
    QCheckBox* m_pSubsetFonts = nullptr;
    QSpinBox* m_pSubsetLimit = nullptr;
    QSpinBox* m_pRasterResolution = nullptr;
    QSpinBox* m_pMinResolution = nullptr;
};
