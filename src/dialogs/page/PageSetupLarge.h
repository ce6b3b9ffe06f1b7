#pragma once

#include "document/print/DNDocPrintInfo.h"
#include "platform/common/VCUnit.h"
#include "platform/mfc/CPoint.h"
#include "platform/ui/services/VCResourceDialog.h"

class VUIUnitEdit;
class VUIUnitSpin;

// A poster printed in tiles: its width and height and how far the tiles
// overlap. Lengths are document units.
class PageSetupLarge : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20328,
        IDC_WIDTH = 27592,
        IDC_HEIGHT = 25113,
        IDC_OVERLAP = 25945,
        IDC_WIDTH_SPIN = 27597,
        IDC_HEIGHT_SPIN = 25116,
        IDC_OVERLAP_SPIN = 25946,
    };

    PageSetupLarge(const VCUnit& display, QWidget* parent);

    void SetValues(int width, int height, int overlap, const CSize& paper);
    int GetWidth() const { return m_nValues[0]; }
    int GetHeight() const { return m_nValues[1]; }
    int GetTileOverlap() const { return m_nValues[2]; }
    const DNDocPrintInfo& GetPreviewPrint() const { return m_PreviewPrint; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    bool ReadValues();
    void UpdatePreview();

    VCUnit m_Display;
    int m_nValues[3] = {0, 0, 0};
    CSize m_Paper;
    DNDocPrintInfo m_PreviewPrint;
    VUIUnitEdit* m_pEdits[3] = {};
};
