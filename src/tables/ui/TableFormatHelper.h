#pragma once

class AppFillTableBitmap;
class DornelDoc;
class QWidget;
class TableCellBorderDlg;
class TableCellFillDlg;
class TableCellMargins;
class TableCellTransDlg;
class TableFontPage;
namespace Table {
class CellFormat;
}

// Moves a format's cell style in and out of the cell property pages that
// the table's own cell dialogs use, and runs them together as the "Cell
// Properties" sheet of the format editor.
class TableFormatHelper
{
public:
    enum : unsigned
    {
        IDS_CAPTION = 5584,
        HELP_ID = 248,
    };

    explicit TableFormatHelper(DornelDoc* document) : m_pDocument(document) {}
    virtual ~TableFormatHelper() = default;

    static void LoadFill(TableCellFillDlg& page, const Table::CellFormat& style);
    // A picture picked on the page becomes the document's bitmap fill; one
    // whose file cannot be read leaves the style with no fill.
    void StoreFill(const TableCellFillDlg& page, Table::CellFormat& style) const;
    static void LoadTransparency(TableCellTransDlg& page, const Table::CellFormat& style);
    static void StoreTransparency(const TableCellTransDlg& page, Table::CellFormat& style);
    static void LoadMargins(TableCellMargins& page, const Table::CellFormat& style);
    static void StoreMargins(const TableCellMargins& page, Table::CellFormat& style);
    static void LoadBorders(TableCellBorderDlg& page, const Table::CellFormat& style);
    static void StoreBorders(const TableCellBorderDlg& page, Table::CellFormat& style);
    // The page works on copies of the style's text attributes (empty sets
    // for none) and its vertical alignment; storing takes them back, and
    // without an alignment on the page the style has none.
    static void LoadFont(TableFontPage& page, const Table::CellFormat& style);
    static void StoreFont(const TableFontPage& page, Table::CellFormat& style);

    // The style's side (0 left, 1 top, 2 bottom, 3 right) that a border
    // page slot edits; -1 for the inner lines, which a style has not.
    static int StyleSideOfSlot(int slot);

    // Shows the sheet on the style; any answer but Cancel stores the pages
    // back and answers true.
    bool EditCellStyle(Table::CellFormat& style, QWidget* parent) const;

    DornelDoc* GetDocument() const { return m_pDocument; }
    // The gallery the fill pages offer pictures from: the program's
    // bitmap-fill gallery unless set.
    AppFillTableBitmap& GetPictures() const;
    void SetPictures(AppFillTableBitmap* pictures) { m_pPictures = pictures; }

private:
    DornelDoc* m_pDocument;
    AppFillTableBitmap* m_pPictures = nullptr;
};
