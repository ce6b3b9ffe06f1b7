/*
 * Declares a property page that keeps its own set of picture options between the document and the
 * controls. The controls exist only after OnInitDialog, and Apply works from what OnKillActive
 * last stored.
 */
#pragma once

#include <memory>

#include "platform/ui/CPropertyPage.h"

class CmdTransaction;
class DornelDoc;
class QCheckBox;
class QComboBox;
class QRadioButton;
class WebPictureOptions;
class WebSitePropertiesCmd;

// "Graphics": how the site's pictures are published by default: format,
// JPEG compression, PNG transparency, resampling, original names, and
// whether overlapping graphics are combined.
class WebSiteGraphicsDlg : public CPropertyPage
{
    Q_OBJECT

public:
    // The IDC values, written in decimal, are also the controls' object names: "27586" is the PNG
    // button.
    enum : UINT
    {
        IDD = 20693,
        IDC_PNG = 27586,
        IDC_GIF = 27577,
        IDC_JPEG = 27578,
        IDC_COMPRESSION = 24556,
        IDC_PNG_TRANSPARENCY = 27587,
        IDC_PNG_HACK = 27588,
        IDC_RESAMPLING = 27803,
        IDC_NO_RESAMPLE_CLOSE = 27804,
        IDC_ORIGINAL_NAMES = 27575,
        IDC_OPTIMISE = 27581,
        IDS_HIGHEST_QUALITY = 3547,
        IDS_HIGHEST_COMPRESSION = 3546,
        IDS_BEST_QUALITY = 7069,
        IDS_SHARPER = 7067,
        IDS_SMOOTHER = 7068,
        IDS_COMPRESSION_RANGE = 7106,
    };

    explicit WebSiteGraphicsDlg(DornelDoc* document);
    ~WebSiteGraphicsDlg() override;

    BOOL OnKillActive() override;
    // Does nothing without a document or before the controls are built.
    void Apply(CmdTransaction& transaction, WebSitePropertiesCmd& command);

    // Safe to dereference at any time, as the constructor always creates the options.
    const WebPictureOptions& GetOptions() const { return *m_pOptions; }
    QRadioButton* GetFormatButton(UINT id) const;
    QComboBox* GetCompressionCombo() const { return m_pCompression; }
    QCheckBox* GetPngTransparencyBox() const { return m_pPngTransparency; }
    QCheckBox* GetPngHackBox() const { return m_pPngHack; }
    QComboBox* GetResamplingCombo() const { return m_pResampling; }
    QCheckBox* GetNoResampleCloseBox() const { return m_pNoResampleClose; }
    QCheckBox* GetOriginalNamesBox() const { return m_pOriginalNames; }
    QCheckBox* GetOptimiseBox() const { return m_pOptimise; }

protected:
    BOOL OnInitDialog() override;

private:
    // Not owned, and may be null; the page then shows default options.
    DornelDoc* m_pDocument;
    std::unique_ptr<WebPictureOptions> m_pOptions;
    // Kept outside m_pOptions because the document stores it as an attribute.
    bool m_bOptimise = true;

    // Null until OnInitDialog; the Qt parent widgets own the controls.
    QRadioButton* m_pPng = nullptr;
    QRadioButton* m_pGif = nullptr;
    QRadioButton* m_pJpeg = nullptr;
    QComboBox* m_pCompression = nullptr;
    QCheckBox* m_pPngTransparency = nullptr;
    QCheckBox* m_pPngHack = nullptr;
    QComboBox* m_pResampling = nullptr;
    QCheckBox* m_pNoResampleClose = nullptr;
    QCheckBox* m_pOriginalNames = nullptr;
    QCheckBox* m_pOptimise = nullptr;
};
