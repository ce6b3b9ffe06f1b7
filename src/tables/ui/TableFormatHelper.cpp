/*
 * Copies the properties of a cell style into five property pages and back again. The Load
 * functions fill the pages, the sheet runs modally over them, and the Store functions write the
 * style only once the sheet has closed with an answer other than Cancel. The pairs differ in what
 * they do with a page that gives nothing back: fill, transparency and margins can leave the style
 * as it was, while borders and font are written whole.
 */
#include "tables/ui/TableFormatHelper.h"

#include "dialogs/ICellPictureFills.h"
#include "document/DornelDoc.h"
#include "model/CFillBitmapThumbnail.h"
#include "platform/common/VCUnit.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CellFormat.h"
#include "platform/ui/VUIPropSheet.h"
#include "tables/ui/TableCellBorderDlg.h"
#include "tables/ui/TableCellFillDlg.h"
#include "tables/ui/TableCellMargins.h"
#include "tables/ui/TableCellTransDlg.h"
#include "tables/ui/TableFontPage.h"
#include "ui/AppFillTableBitmap.h"

namespace {
// The sheet reopens on the page last used, for the whole run.
VUIPropSheet::ActivePageMemory g_lastPage;
} // namespace

// The slot is translated through its apply bit, so nothing here depends on how the page orders its
// slots. Bottom is 2 and right is 3, unlike the field order of a CRect. LoadBorders and
// StoreBorders both use this mapping, which keeps the two directions in step.
int TableFormatHelper::StyleSideOfSlot(int slot)
{
    switch (TableCellBorderDlg::ApplyBitOf(slot)) {
    case Table::BorderApply::Left: return 0;
    case Table::BorderApply::Top: return 1;
    case Table::BorderApply::Bottom: return 2;
    case Table::BorderApply::Right: return 3;
    default: return -1;
    }
}

void TableFormatHelper::LoadFill(TableCellFillDlg& page, const Table::CellFormat& style)
{
    page.SetFill(style.GetBrushFill());
}

void TableFormatHelper::StoreFill(const TableCellFillDlg& page, Table::CellFormat& style) const
{
    // No choice on the page leaves the style's fill.
    std::unique_ptr<VorelGDI::CFill> fill = page.GetResult();
    if (!fill)
        return;
    if (const auto* picture = dynamic_cast<const CFillBitmapThumbnail*>(fill.get())) {
        ICellPictureFills* loader = ICellPictureFills::Get();
        // The loader's call finishes before reset deletes the old fill, so picture stays valid
        // while it is read.
        fill.reset(loader ? loader->LoadBitmapFill(m_pDocument, *picture) : nullptr);
    }
    // Null arrives here when there is no loader or it returned no fill. Unlike the early return
    // above, this replaces the fill the style had.
    style.SetBrushFill(fill.get());
}

AppFillTableBitmap& TableFormatHelper::GetPictures() const
{
    return m_pPictures ? *m_pPictures : GetAppFillTableBitmap();
}

void TableFormatHelper::LoadTransparency(TableCellTransDlg& page, const Table::CellFormat& style)
{
    page.SetTransparency(style.GetBrushTransparency());
}

void TableFormatHelper::StoreTransparency(const TableCellTransDlg& page, Table::CellFormat& style)
{
    // As with the fill, no result from the page means the style keeps its transparency.
    if (std::unique_ptr<VorelGDI::CFill> transparency = page.GetResult())
        style.SetBrushTransparency(transparency.get());
}

void TableFormatHelper::LoadMargins(TableCellMargins& page, const Table::CellFormat& style)
{
    page.SetMargins({style.GetMargin()});
}

void TableFormatHelper::StoreMargins(const TableCellMargins& page, Table::CellFormat& style)
{
    // Only the sides the page gives back: a page never shown gives none.
    CRect margins = style.GetMargin();
    const CRect read = page.GetMargins();
    // For example, a mask holding only LeftBit takes left from the page and writes the style's own
    // top, right and bottom back unchanged.
    const BYTE mask = page.GetMask();
    if (mask & TableCellMargins::LeftBit)
        margins.left = read.left;
    if (mask & TableCellMargins::TopBit)
        margins.top = read.top;
    if (mask & TableCellMargins::RightBit)
        margins.right = read.right;
    if (mask & TableCellMargins::BottomBit)
        margins.bottom = read.bottom;
    style.SetMargin(margins);
}

void TableFormatHelper::LoadBorders(TableCellBorderDlg& page, const Table::CellFormat& style)
{
    for (int slot = 0; slot < TableCellBorderDlg::kEdges; ++slot) {
        const int side = StyleSideOfSlot(slot);
        if (side < 0)
            continue;
        // An edge with neither a line style nor a pen fill is not passed on, so its slot stays as
        // the page set it up.
        const Table::CCellBorder& border = style.GetBorder(side);
        if (border.GetLineStyle() || border.GetPenFill())
            page.SetEdge(slot, border.GetLineStyle(), border.GetPenFill());
    }
}

void TableFormatHelper::StoreBorders(const TableCellBorderDlg& page, Table::CellFormat& style)
{
    for (int slot = 0; slot < TableCellBorderDlg::kEdges; ++slot) {
        const int side = StyleSideOfSlot(slot);
        if (side < 0)
            continue;
        // There is no mask as for the margins: both values of each outer edge are overwritten with
        // what the page holds, which is why LoadBorders has to run before the sheet is shown.
        Table::CCellBorder& border = style.GetBorder(side);
        border.SetPenFill(page.GetFill(slot));
        border.SetLineStyle(page.GetLineStyle(slot));
    }
}

void TableFormatHelper::LoadFont(TableFontPage& page, const Table::CellFormat& style)
{
    page.SetGlyphAtts(style.GetGlyphAtts());
    page.SetParaAtts(style.GetParaAtts());
    // GetVAlign answers false when the style has no alignment; the page is then not told of one,
    // and align is not used.
    int align = 0;
    if (style.GetVAlign(align))
        page.SetVAlign(align);
}

void TableFormatHelper::StoreFont(const TableFontPage& page, Table::CellFormat& style)
{
    style.SetGlyphAtts(page.GetGlyphAtts().get());
    style.SetParaAtts(page.GetParaAtts().get());
    int align = 0;
    if (page.GetVAlign(align))
        style.SetVAlign(align);
    else
        style.ResetVAlign();
}

bool TableFormatHelper::EditCellStyle(Table::CellFormat& style, QWidget* parent) const
{
    VUIPropSheet sheet(IDS_CAPTION, parent);
    sheet.setObjectName(QStringLiteral("CellStyleSheet"));
    // Without an Apply button the pages are read back at one point only, after the sheet has
    // closed.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.SetHelpId(HELP_ID);
    // Margins are shown in the document's default units, or in points when there is no document.
    const VCUnit display(1, m_pDocument ? m_pDocument->GetDefaultUnits() : int(VCUnit::Points));
    TableCellFillDlg fill(m_pDocument, &GetPictures());
    TableCellTransDlg transparency;
    TableCellBorderDlg borders;
    TableCellMargins margins(display);
    TableFontPage font(m_pDocument);
    LoadFill(fill, style);
    LoadTransparency(transparency, style);
    LoadMargins(margins, style);
    LoadFont(font, style);
    LoadBorders(borders, style);
    sheet.AddPage(&fill);
    sheet.AddPage(&transparency);
    sheet.AddPage(&borders);
    sheet.AddPage(&margins);
    sheet.AddPage(&font);
    sheet.RememberActivePage(&g_lastPage);
    // The pages have worked on their own values so far, so Cancel has nothing to undo in the
    // style.
    if (sheet.DoModal() == IDCANCEL)
        return false;
    StoreFill(fill, style);
    StoreTransparency(transparency, style);
    StoreMargins(margins, style);
    StoreFont(font, style);
    StoreBorders(borders, style);
    return true;
}
