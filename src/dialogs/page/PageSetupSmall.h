#pragma once

#include "document/print/DNDocPrintInfo.h"
#include "platform/common/VCUnit.h"
#include "platform/mfc/CPoint.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QSpinBox;
class VUIUnitEdit;

// A sheet of equal small pages (labels, cards): their size, the sheet's
// margins and the gaps between them, or how many go across and down.
// Lengths are document units.
class PageSetupSmall : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20329,
        IDC_WIDTH = 27592,
        IDC_HEIGHT = 25113,
        IDC_MARGIN_LEFT = 25446,
        IDC_MARGIN_TOP = 27078,
        IDC_MARGIN_RIGHT = 26415,
        IDC_MARGIN_BOTTOM = 24155,
        IDC_GAP_X = 25056,
        IDC_GAP_Y = 25057,
        IDC_ACROSS = 24014,
        IDC_DOWN = 24663,
        IDC_PRINTER_MARGINS = 24123,
    };

    PageSetupSmall(const VCUnit& display, QWidget* parent);

    void SetValues(int width, int height, const int margins[4], const int gaps[2], bool printerMargins,
                   const CSize& paper, const int paperMargins[4]);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetMargin(int side) const { return m_nMargins[side]; }
    int GetGap(int axis) const { return m_nGaps[axis]; }
    bool UsesPrinterMargins() const { return m_bPrinterMargins; }
    int GetAcross() const { return m_nAcross; }
    int GetDown() const { return m_nDown; }
    const DNDocPrintInfo& GetPreviewPrint() const { return m_PreviewPrint; }

    // The counts that fit the sizes; each at least 1, both 1 without a paper.
    void RecomputeCounts();
    // The sizes that give the counts; a count corrected to at least 1.
    void SetCounts(int across, int down);
    void SetPrinterMargins(bool use);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The margins in use: the printer's while its box is set.
    int UsedMargin(int side) const { return m_bPrinterMargins ? m_nPaperMargins[side] : m_nMargins[side]; }
    void ReadLengths();
    void ShowValues();
    void UpdatePreview();

    VCUnit m_Display;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nMargins[4] = {0, 0, 0, 0};
    int m_nGaps[2] = {0, 0};
    bool m_bPrinterMargins = false;
    CSize m_Paper;
    int m_nPaperMargins[4] = {0, 0, 0, 0};
    int m_nAcross = 1;
    int m_nDown = 1;
    DNDocPrintInfo m_PreviewPrint;
    bool m_bFilling = false;

    VUIUnitEdit* m_pLengths[8] = {};
    QSpinBox* m_pAcross = nullptr;
    QSpinBox* m_pDown = nullptr;
    QCheckBox* m_pPrinterMargins = nullptr;
};
