/*
 * Previews variants of the picture in a scrollable grid, prints them all on one sheet and passes
 * the selected one on at Next. The first row shown and the selected cell together decide which
 * variant is meant. Subclasses give the offsets, which are added when values are shown or printed
 * and are not part of the list. ShowRows draws the visible cells anew, so it has to run after a
 * change of row, offset or cell size.
 */
#include "dialogs/photo/PhotoWizardTuningPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/photo/CDialogPrintRenderer.h"
#include "dialogs/photo/PhotoPreviewCell.h"
#include "dialogs/photo/PhotoVariants.h"
#include "dialogs/photo/PhotoWizard.h"
#include "model/DrawObject.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/IImageAdjustments.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/render/CPrinterRC.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/VCSystemPrinters.h"

namespace {

// The draw mode of previews: no guides, frames or selection.
constexpr int kPreviewDrawMode = 2;

// A grey printer's picture: each pixel its luminance.
class GreyAdjustment : public VorelGDI::IImageAdjustments
{
public:
    // Lines are read as 32-bit pixels, so the image must have that depth; MakeCellPicture asks for
    // 32 bits.
    void AdjustImage(QImage& image) const override
    {
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // The weights add up to 1000, so white stays 255; pure red gives 299 * 255 / 1000
                // = 76.
                const int grey = (299 * qRed(line[x]) + 587 * qGreen(line[x]) + 114 * qBlue(line[x])) / 1000;
                line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
            }
        }
    }
};

// The source's box fitted into the size, centred, keeping proportions.
CRect Fitted(const CRect& source, const QSize& size)
{
    // Both source sides must be above 0, which MakeCellPicture checks first. The smaller ratio
    // wins: 400 by 200 into 100 by 80 scales by 0.25 to 100 by 50, at left 0 and top 15.
    const double scale = std::min(double(size.width()) / source.Width(), double(size.height()) / source.Height());
    // A very narrow or flat source would otherwise be cut down to 0 pixels.
    const int wide = std::max(1, int(source.Width() * scale));
    const int high = std::max(1, int(source.Height() * scale));
    const int left = (size.width() - wide) / 2;
    const int top = (size.height() - high) / 2;
    return CRect(left, top, left + wide, top + high);
}

} // namespace

PhotoWizardTuningPage::PhotoWizardTuningPage(PhotoWizard& wizard, UINT templateId, const CString& caption, int step)
    : CPropertyPage(templateId), CPrinterJob(CString()), m_rWizard(wizard), m_variants(PhotoVariants::Make(step))
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
    m_psp.pszTitle = caption;
}

PhotoWizardTuningPage::~PhotoWizardTuningPage() = default;

BOOL PhotoWizardTuningPage::OnInitDialog()
{
    auto* layout = new QHBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int cell = 0; cell < kCells; ++cell) {
        auto* shown = new PhotoPreviewCell(this);
        shown->setObjectName(QString::number(IDC_FIRST_CELL + UINT(cell)));
        grid->addWidget(shown, cell / PhotoVariants::kColumns, cell % PhotoVariants::kColumns);
        connect(shown, &PhotoPreviewCell::Clicked, this, [this, cell] { SelectCell(cell); });
        // The resize of one cell redraws all six.
        connect(shown, &PhotoPreviewCell::Resized, this, [this] { ShowRows(); });
        m_cells[std::size_t(cell)] = shown;
    }
    layout->addLayout(grid, 1);
    m_pScroll = new QScrollBar(Qt::Vertical, this);
    m_pScroll->setObjectName(QString::number(IDC_SCROLL));
    // The value is the first row shown: 8 rows with 2 visible give 0 to 6.
    m_pScroll->setRange(0, std::max(0, GetRowCount() - kShownRows));
    m_pScroll->setSingleStep(1);
    m_pScroll->setPageStep(kShownRows);
    connect(m_pScroll, &QScrollBar::valueChanged, this, [this](int row) { ScrollToRow(row); });
    layout->addWidget(m_pScroll);
    auto* side = new QVBoxLayout;
    m_pPrint = new QPushButton(QStringLiteral("&Print"), this);
    m_pPrint->setObjectName(QString::number(IDC_PRINT));
    m_pPrint->setEnabled(m_rWizard.GetPicture() != nullptr);
    connect(m_pPrint, &QPushButton::clicked, this, [this] { OnPrint(); });
    side->addWidget(m_pPrint);
    side->addStretch(1);
    layout->addLayout(side);
    // The cells exist only from here on, so the selection frame and the pictures are set now.
    SelectCell(m_nSelectedCell);
    ShowRows();
    return TRUE;
}

BOOL PhotoWizardTuningPage::OnSetActive()
{
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    // The offsets may have changed since the page last showed.
    ShowRows();
    return CPropertyPage::OnSetActive();
}

LRESULT PhotoWizardTuningPage::OnWizardNext()
{
    // KeepChoice gets the list's own values, without offsets; the fine page relies on this to
    // store only its difference.
    const int variant = GetSelectedVariant();
    if (variant >= 0 && variant < int(m_variants.size()))
        KeepChoice(m_variants[std::size_t(variant)]);
    return CPropertyPage::OnWizardNext();
}

int PhotoWizardTuningPage::GetRowCount() const
{
    // Rounds up, so that a last row only partly filled still counts: 24 variants give 8 rows, 25
    // would give 9.
    return (int(m_variants.size()) + PhotoVariants::kColumns - 1) / PhotoVariants::kColumns;
}

void PhotoWizardTuningPage::ScrollToRow(int row)
{
    const int kept = std::clamp(row, 0, std::max(0, GetRowCount() - kShownRows));
    if (m_pScroll && m_pScroll->value() != kept) {
        // Moving the bar would emit valueChanged and call this method again; the blocker prevents
        // that when the scroll comes from code.
        const QSignalBlocker quiet(m_pScroll);
        m_pScroll->setValue(kept);
    }
    // Rendering the cells is the costly part, so it is skipped when the row stays the same.
    if (kept == m_nFirstRow)
        return;
    // The selection stays with the cell, not the variant: cell 2 means variant 11 at first row 3
    // and variant 14 at first row 4.
    m_nFirstRow = kept;
    ShowRows();
}

void PhotoWizardTuningPage::SelectCell(int cell)
{
    m_nSelectedCell = std::clamp(cell, 0, kCells - 1);
    for (int each = 0; each < kCells; ++each)
        if (PhotoPreviewCell* shown = m_cells[std::size_t(each)])
            shown->SetSelected(each == m_nSelectedCell);
}

CBrightnessContrastParams PhotoWizardTuningPage::GetShownValues(int cell) const
{
    // The clamp keeps the index inside the list, which must not be empty.
    const int variant = std::clamp(m_nFirstRow * PhotoVariants::kColumns + cell, 0, int(m_variants.size()) - 1);
    return PhotoVariants::Offset(m_variants[std::size_t(variant)], GetBrightnessOffset(), GetContrastOffset());
}

QImage PhotoWizardTuningPage::MakeCellPicture(const CBrightnessContrastParams& values, const QSize& size,
                                              bool monochrome) const
{
    DrawObject* picture = m_rWizard.GetPicture();
    if (!picture || size.isEmpty())
        return QImage();
    const CRect source = CDialogPrintRenderer::SourceOf(*picture, m_rWizard.GetTestRegion());
    if (source.Width() <= 0 || source.Height() <= 0)
        return QImage();
    const CRect target = Fitted(source, size);
    // The bitmap is only as large as the fitted picture; the cell does the centring, so the
    // target's left and top go unused.
    VorelGDI::CBitmapRC context(target.Width(), target.Height(), 32);
    context.SetDrawMode(kPreviewDrawMode);
    // Logical units are the cell's pixels.
    context.SetViewTransform(V2DLtGeneral(1, 0, 0, 1, 0, 0));
    const CRect into(0, 0, target.Width(), target.Height());
    GreyAdjustment grey;
    // Pushed first, it applies last: the variant's values, then grey.
    if (monochrome)
        context.PushImageAdjustments(grey);
    CDialogPrintRenderer::DrawPicture(context, *picture, source, into, values);
    // Declared after the context, the grey adjustment is destroyed before it, so it is taken off
    // while both exist.
    if (monochrome)
        context.PopImageAdjustments();
    VorelGDI::CLtBitmap* bitmap = context.GetBitmap();
    // The copy has its own pixels and outlives the context, which ends with this method.
    return bitmap ? bitmap->GetImage().copy() : QImage();
}

void PhotoWizardTuningPage::ShowRows()
{
    // Asked at each redraw, so a change of printer shows at the next one; with no printer the
    // cells stay in colour.
    const std::optional<VCSystemPrinters::Printer> printer = VCSystemPrinters::GetCurrentPrinter();
    const bool monochrome = printer && printer->monochrome;
    for (int cell = 0; cell < kCells; ++cell)
        if (PhotoPreviewCell* shown = m_cells[std::size_t(cell)])
            shown->SetPicture(MakeCellPicture(GetShownValues(cell), shown->GetPictureSize(), monochrome));
}

void PhotoWizardTuningPage::OnPrint()
{
    if (!m_rWizard.GetPicture())
        return;
    // The title is worked out anew for each job and must be set before Print starts it.
    m_strTitle = GetJobTitle();
    Print();
}

void PhotoWizardTuningPage::PrintPage(VorelGDI::CPrinterRC& rc, VCPrinter& printer, int)
{
    DrawObject* picture = m_rWizard.GetPicture();
    if (!picture)
        return;
    // The sheet takes the whole list, not just the visible rows, and gets the offsets separately
    // to add them itself.
    CDialogPrintRenderer sheet(m_variants, *picture, printer, m_rWizard.GetTestRegion(), GetBrightnessOffset(),
                               GetContrastOffset());
    // The paper size is asked for in the render context's units, the ones in which the sheet is
    // laid out.
    const CSize paper = printer.GetPaperSize(VorelGDI::CRenderContextStack::UnitsPerInch);
    sheet.Render(rc, CRect(0, 0, paper.cx, paper.cy));
}
