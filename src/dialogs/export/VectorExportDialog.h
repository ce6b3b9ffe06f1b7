#pragma once

#include "platform/gdi/bitmaps/ExportInfo.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace VorelGDI {
class ImportFilter;
}

// "Vector Export Options": asked before a filter writes vector output:
// the resolution raster effects are drawn at, whether text is written as
// curves (bit 0x20 of the options) and, when the caller shows them, the
// bands. OK alone writes the values back into the export information.
class VectorExportDialog : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20533,
        IDC_RESOLUTION = 24665,
        IDC_TEXT_AS_CURVES = 27025,
        IDC_BANDS = 24133,
        IDC_BANDS_SPIN = 24134,
        IDC_BANDS_LABEL = 24135,
    };
    static constexpr int MinResolution = 1;
    static constexpr int MaxResolution = 3000;
    static constexpr int MinBands = 10;
    static constexpr int MaxBands = 256;
    static constexpr DWORD TextAsCurves = 0x20;

    // The filter's name is the caption (the program's current export filter
    // without one); the mode is the caller's (1 metafiles, 0 the
    // program's own metafile).
    VectorExportDialog(const VorelGDI::ImportFilter* filter, VorelGDI::tagExportInfo& info, int mode = 1,
                       QWidget* parent = nullptr);

    void SetShowBands(bool show) { m_bShowBands = show; }
    int GetMode() const { return m_nMode; }

    QComboBox* GetResolutionCombo() const { return m_pResolution; }
    QCheckBox* GetTextAsCurvesBox() const { return m_pTextAsCurves; }
    QSpinBox* GetBandsEdit() const { return m_pBands; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const VorelGDI::ImportFilter* m_pFilter;
    VorelGDI::tagExportInfo& m_info;
    int m_nMode;
    bool m_bShowBands = false;
    QComboBox* m_pResolution = nullptr;
    QCheckBox* m_pTextAsCurves = nullptr;
    QLabel* m_pBandsLabel = nullptr;
    QSpinBox* m_pBands = nullptr;
};
