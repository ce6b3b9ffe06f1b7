#pragma once

#include <array>
#include <vector>

#include <QImage>

#include "platform/mfc/CString.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/ui/CPropertyPage.h"
#include "ui/previews/CPrinterJob.h"

class PhotoPreviewCell;
class PhotoWizard;
class QPushButton;
class QScrollBar;

// A photo wizard page of six preview cells over a list of 24 variants in
// rows of three, a scroll bar over the rows and a Print button for the test
// sheet of every variant. Next keeps the selected variant in the wizard.
class PhotoWizardTuningPage : public CPropertyPage, public CPrinterJob
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_FIRST_CELL = 26162,
        IDC_SCROLL = 26977,
        IDC_PRINT = 26186,
    };
    static constexpr int kCells = 6;
    static constexpr int kShownRows = 2;

    PhotoWizardTuningPage(PhotoWizard& wizard, UINT templateId, const CString& caption, int step);
    ~PhotoWizardTuningPage() override;

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

    const std::vector<CBrightnessContrastParams>& GetVariants() const { return m_variants; }
    int GetRowCount() const;
    // The first row shown, kept within 0 to rows - 2.
    void ScrollToRow(int row);
    int GetFirstRow() const { return m_nFirstRow; }
    // Cells count 0 to 5; the previous selection is cleared.
    void SelectCell(int cell);
    int GetSelectedCell() const { return m_nSelectedCell; }
    // The variant list's index of the selected cell.
    int GetSelectedVariant() const { return m_nFirstRow * 3 + m_nSelectedCell; }
    // What the cell shows: its variant with the page's offsets.
    CBrightnessContrastParams GetShownValues(int cell) const;
    PhotoPreviewCell* GetCell(int cell) const { return m_cells[std::size_t(cell)]; }
    QScrollBar* GetScrollBar() const { return m_pScroll; }

    // The test sheet of every variant, as a print job.
    void OnPrint();
    void PrintPage(VorelGDI::CPrinterRC& rc, VCPrinter& printer, int page) override;

    // The picture of one variant for a cell of that size: the picture cut
    // to the test region, fitted, with the variant's values, grey when the
    // printer prints in grey.
    QImage MakeCellPicture(const CBrightnessContrastParams& values, const QSize& size, bool monochrome) const;

protected:
    BOOL OnInitDialog() override;
    // Added to every variant: the coarse choice on the fine page.
    virtual int GetBrightnessOffset() const { return 0; }
    virtual int GetContrastOffset() const { return 0; }
    // Next: the selected variant becomes the page's choice.
    virtual void KeepChoice(const CBrightnessContrastParams& variant) = 0;
    // The print job's title.
    virtual CString GetJobTitle() const = 0;
    // The cells show the variants of the rows from the first shown.
    void ShowRows();

    PhotoWizard& m_rWizard;

private:
    std::vector<CBrightnessContrastParams> m_variants;
    std::array<PhotoPreviewCell*, kCells> m_cells{};
    QScrollBar* m_pScroll = nullptr;
    QPushButton* m_pPrint = nullptr;
    int m_nSelectedCell = 0;
    int m_nFirstRow = 0;
};
