/*
 * Writes one table object into the exporter's body target, strictly in output order: opening tag
 * and style, then the cells, then the closing tag. WriteTable hands the grid to the inherited
 * VisitTable, which comes back through VisitCell for the cells. Row tags are opened at column 0
 * and closed at the last column, so the cells have to arrive row by row, from left to right. The
 * page rectangle taken in the constructor is shared state: it places the table and is the whole
 * against which cell sizes are worked out. A fill that is not one colour is rendered to an image
 * file and linked from the style.
 */
#include "web/export/visitors/HTMLExportSimpleTableVisitor.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "model/tables/CTableCellRenderer.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableCellProxy.h"
#include "model/tables/TableObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/NodeAnnotations.h"
#include "model/webinfo/PictureOptions.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/render/CAlphaBitmapRC.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/StringFormat.h"
#include "platform/table/CCell.h"
#include "platform/table/CCellBorder.h"
#include "web/export/ExportUnits.h"
#include "web/export/HTMLExport.h"
#include "web/export/visitors/HTMLExportSimpleTextVisitor.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/HtmlEscape.h"
#include "web/export/text/HtmlTextHelpers.h"

namespace {

// Code item placements of a table.
constexpr int kHeader = 6830;
constexpr int kPreamble = 6831;
constexpr int kPostamble = 6832;
// Items at this placement land inside the still open style attribute, so they have to be CSS
// declarations. Those of the next placement come after the closing quote and have to be
// attributes.
constexpr int kMainDivStyle = 6833;
constexpr int kMainDivTag = 6834;
constexpr int kMainDivStart = 6835;
constexpr int kMainDivEnd = 6836;
// For a cell the order is the same: before the "td", inside its style, inside its tag after the
// spans, and after the closing tag.
constexpr int kCellPreamble = 6847;
constexpr int kCellStyle = 6848;
constexpr int kCellInTag = 6849;
constexpr int kCellPostamble = 6850;
// The warning of a picture that could not be made.
constexpr int kWarningBitmap = 8;
constexpr UINT kBitmapFailed = 6718;
// RenderToImageFile: this object only, into the output rectangle, with the
// render-context flag.
constexpr int kBackgroundRenderFlags = 7;

// The values go as numbers to GetBorder and GetBreakEnd, which cannot know this enum. Renumbering
// it would swap sides without a compile error.
enum Side
{
    Left = 0,
    Top = 1,
    Bottom = 2,
    Right = 3
};

// The colour word of a fill a page shows as one colour.
std::optional<DWORD> CssColour(const VorelGDI::CFill* fill)
{
    // Both "no fill" and "a fill that is not one colour" give nullopt, so callers need IsNoFill to
    // tell nothing to paint from something that needs a picture.
    if (!fill || fill->IsNone())
        return std::nullopt;
    const VorelGDI::FillCss paint = fill->GetCssDescription();
    return paint.IsColour() ? std::optional<DWORD>(paint.rgb) : std::nullopt;
}

bool IsNoFill(const VorelGDI::CFill* fill)
{
    return !fill || fill->IsNone();
}

// A share of the whole in percent, halves rounded up.
int Percent(int part, int whole)
{
    // Each share is rounded on its own: 1 of 8 is 12.5 and gives 13, while three cells of 100 in
    // 300 give 33 each, 99 in sum. An empty whole gives 0 instead of a division by zero.
    return whole > 0 ? int(std::floor(100.0 * part / whole + 0.5)) : 0;
}

CString Pixels(int value)
{
    CString text;
    text.Format(u"%dpx", value);
    return text;
}

} // namespace

// The rectangle is read once, so a table moved after this point would be written at its old place.
// The visitor and the table are held by reference and must outlive this object.
HTMLExportSimpleTableVisitor::HTMLExportSimpleTableVisitor(HTMLExportVisitor& visitor, TableObject& table,
                                                           bool noRows)
    : m_visitor(visitor), m_table(table), m_bNoRows(noRows)
{
    m_visitor.GetObjectRect(&m_table, m_pixels);
}

void HTMLExportSimpleTableVisitor::WriteCodeItems(int placement, const char16_t* prefix, const char16_t* suffix)
{
    m_visitor.GetExporter()->GetBodyTarget()->WriteAnnotationWithPrefix(
        CString(prefix), &m_table.GetAnnotationPart(), placement, &m_table, CString(suffix));
}

// The items come from the cell's own annotations, but the owner passed along is the one the
// visitor names for the table, not the cell.
void HTMLExportSimpleTableVisitor::WriteCellCodeItems(const TableCellProxy& cell, int placement,
                                                      const char16_t* prefix, const char16_t* suffix)
{
    m_visitor.GetExporter()->GetBodyTarget()->WriteAnnotationWithPrefix(
        CString(prefix), &cell.GetAnnotationPart(), placement, m_visitor.GetCodeItemOwner(&m_table),
        CString(suffix));
}

bool HTMLExportSimpleTableVisitor::WriteTable()
{
    HTMLExport& exporter = *m_visitor.GetExporter();
    HTMLExportTarget& body = *exporter.GetBodyTarget();
    exporter.CopyCodeItemResources(&m_table.GetAnnotationPart());
    WriteCodeItems(kHeader, u"", u"\r\n");
    WriteCodeItems(kPreamble, u"", u"");
    // The id has to exist before the tag is written, because row and cell ids are built from it as
    // well. A new one is stored in the table object itself, so a later export finds it and does
    // not make another.
    if (m_table.GetObjectID().IsEmpty())
        if (DornelDoc* document = m_visitor.GetDocument(); document && document->GetHtmlIds())
            m_table.SetObjectID(document->GetHtmlIds()->MakeId(&m_table));
    body.WriteFormat(u"<table id=\"%s\" cellspacing=\"0\" cellpadding=\"0\"",
                     exporter.EscapeAttribute(m_table.GetObjectID()));
    if (const WebExportInfo* info = m_table.GetWebExportInfo(false); info && !info->GetTitleText().IsEmpty())
        body.WriteFormat(u" title=\"%s\"", exporter.EscapeAttribute(info->GetTitleText()));
    body.Write(CString(u" style=\""));
    // Has to stay between the opening and the closing quote of the style attribute, since it
    // writes bare CSS declarations.
    WriteTableBackground();
    // Collapsing lets neighbouring cells share one border line; otherwise the borders of two
    // adjoining cells would stand side by side.
    body.Write(CString(u" border-collapse: collapse; "));
    body.WriteFormat(u"position:absolute; left:%dpx; top:%dpx; width:%dpx; height:%dpx;", m_pixels.left,
                     m_pixels.top, m_pixels.Width(), m_pixels.Height());
    WriteCodeItems(kMainDivStyle, u" ", u"");
    body.Write(CString(u"\""));
    WriteCodeItems(kMainDivTag, u" ", u"");
    body.Write(CString(u">\r\n"));
    WriteCodeItems(kMainDivStart, u"", u"");
    body.RaiseIndent();
    // An object without a grid still gives a complete, empty table element. VisitCell relies on
    // this check, as it uses GetTable without testing it.
    if (CTableProxy* table = m_table.GetTable())
        VisitTable(*table);
    body.LowerIndent();
    WriteCodeItems(kMainDivEnd, u"", u"");
    body.Write(CString(u"</table>\r\n"));
    WriteCodeItems(kPostamble, u"", u"");
    exporter.GetProgress().Step();
    return true;
}

void HTMLExportSimpleTableVisitor::WriteTableBackground()
{
    // Three outcomes: no fill writes nothing, a single colour becomes background-color, and any
    // other fill is rendered to a picture.
    const VorelGDI::CFill* fill = m_table.GetBrushFill();
    if (IsNoFill(fill))
        return;
    HTMLExport& exporter = *m_visitor.GetExporter();
    HTMLExportTarget& body = *exporter.GetBodyTarget();
    if (const std::optional<DWORD> colour = CssColour(fill)) {
        // Six digits with leading zeros are needed for a valid CSS colour: the value 0xff must
        // come out as #0000ff, not #ff.
        body.WriteFormat(u"background-color:#%06x;", ToHtmlRgb(*colour));
        return;
    }
    CRect output;
    // Nothing of the table is left to show on the page, so no picture is made.
    if (!m_visitor.ClipToPage(m_table.GetWorldBBox(), output, false))
        return;
    bool renamed = false;
    const CString path = m_visitor.RenderToImageFile(&m_table, nullptr, output,
                                                     PictureOptions::FromSite(m_visitor.GetDocument()),
                                                     kBackgroundRenderFlags, renamed, false);
    // A failed rendering leaves the table without a background, but the export goes on. The URL
    // stands unquoted in url(), hence the escaping for that context.
    if (!path.IsEmpty())
        body.WriteFormat(u"background-image:url(%s);",
                         EscapeForContext(exporter.GetRelativeUrl(path), EscapeContext::Url, exporter.GetCodePage(),
                                          exporter.GetWarnings()));
}

CString HTMLExportSimpleTableVisitor::GetRowId(int row) const
{
    CString id;
    // Rows count from 1 in ids and are padded to two digits: row 0 of table "T" is "T_R01", row 99
    // is "T_R100".
    id.Format(u"%s_R%02d", m_table.GetObjectID(), row + 1);
    return id;
}

// The column comes first among the parameters but last in the id: column 2, row 0 of table "T"
// gives "T_R01C03".
CString HTMLExportSimpleTableVisitor::GetCellId(int column, int row) const
{
    CString id;
    id.Format(u"%s_R%02dC%02d", m_table.GetObjectID(), row + 1, column + 1);
    return id;
}

bool HTMLExportSimpleTableVisitor::GetCellPixels(const Table::CCell& cell, CRect& pixels)
{
    // The cell's box is in the table's own units, which the object's
    // transform places on the page.
    const CRect box = cell.GetBrokenBBox();
    double x1 = box.left, y1 = box.top, x2 = box.right, y2 = box.bottom;
    const auto matrix = m_table.GetTransform().GetMatrix();
    matrix.Map(x1, y1);
    matrix.Map(x2, y2);
    // The transform may flip the box, so the mapped corners are sorted before rounding. Mapped x
    // values of 10.6 and 2.4 give left 2 and right 11; unsorted, the width would be negative.
    const CRect onPage(int(std::lround(std::min(x1, x2))), int(std::lround(std::min(y1, y2))),
                       int(std::lround(std::max(x1, x2))), int(std::lround(std::max(y1, y2))));
    return m_visitor.ClipToPage(onPage, pixels, false);
}

// Handles one grid position, including those covered by a merge. A covered position writes no "td"
// but can still open or close the row, which is why the row tests stand outside the IsBrokenInto
// block.
void HTMLExportSimpleTableVisitor::VisitCell(Table::CCell& cell)
{
    auto* owner = dynamic_cast<TableCellProxy*>(&cell);
    if (!owner)
        return;
    HTMLExport& exporter = *m_visitor.GetExporter();
    HTMLExportTarget& body = *exporter.GetBodyTarget();
    Table::CTable& table = *m_table.GetTable();
    const DocumentKeyValues* defaults = m_visitor.GetDocument() ? &m_visitor.GetDocument()->GetKeyValues() : nullptr;
    LONG objectIds = 0, columnIds = 0, rowIds = 0, cellIds = 0;
    m_table.GetWriteIds(objectIds, columnIds, rowIds, cellIds);
    const int x = cell.GetX(), y = cell.GetY();
    // A row whose every cell lies inside merges from above has no cell of
    // its own, and an HTML row must hold one: such rows are left out (the
    // merged cells still span them).
    const bool writeRow = !m_bNoRows && HasOwnCell(y);
    if (x == 0 && writeRow) {
        body.Write(CString(u"<tr"));
        // The table's own setting wins: 1 writes the id, 0 leaves it to the document's default,
        // and another value suppresses it. Without a document, 0 writes none. Cell ids below
        // follow the same rule.
        if (rowIds == 1 || (rowIds == 0 && defaults && defaults->m_bWriteIdRow))
            body.WriteFormat(u" id=\"%s\"", exporter.EscapeAttribute(GetRowId(y)));
        body.Write(CString(u">\r\n"));
        body.RaiseIndent();
    }
    if (!cell.IsBrokenInto()) {
        // Both ends start at the cell itself and are moved to the last column and row of its
        // merge. A cell at column 1, row 0 that ends at column 2, row 2 gets colspan 2 and rowspan
        // 3.
        int right = x, bottom = y;
        table.GetBreakEnd(right, x, y, Right);
        table.GetBreakEnd(bottom, x, y, Bottom);
        const Table::CCell* last = table.GetCell(right, bottom);
        if (!last)
            last = &cell;
        CRect pixels;
        GetCellPixels(cell, pixels);
        exporter.CopyCodeItemResources(&owner->GetAnnotationPart());
        WriteCellCodeItems(*owner, kCellPreamble, u"", u"\r\n");
        body.Write(CString(u"<td"));
        if (cellIds == 1 || (cellIds == 0 && defaults && defaults->m_bWriteIdCell))
            body.WriteFormat(u" id=\"%s\"", exporter.EscapeAttribute(GetCellId(x, y)));
        // The share is of the table's pixel rectangle: a cell 150 pixels wide in a table of 600
        // gets 25%. The doubled percent signs print one each.
        body.WriteFormat(u" style=\"width:%d%%; height:%d%%;", Percent(pixels.Width(), m_pixels.Width()),
                         Percent(pixels.Height(), m_pixels.Height()));
        // Browsers centre cell content vertically by default, so top has to be written out as
        // well.
        switch (cell.GetVAlignType()) {
        case 0:
        case 4:
            body.Write(CString(u" vertical-align:top;"));
            break;
        case 2:
            body.Write(CString(u" vertical-align:bottom;"));
            break;
        default:
            body.Write(CString(u" vertical-align:middle;"));
            break;
        }
        // For a merged area the top and left values come from its first cell, the right and bottom
        // ones from its last.
        WriteCellPadding(cell, *last);
        WriteCellBorders(cell, *last);
        const VorelGDI::CFill* fill = cell.GetBrushFill();
        if (const std::optional<DWORD> colour = CssColour(fill)) {
            body.WriteFormat(u" background-color:#%06x;", ToHtmlRgb(*colour));
        } else if (!IsNoFill(fill)) {
            // Not one colour but still a fill: it is painted into a picture. An empty path leaves
            // the cell without a background.
            const CString path = RenderCellBackground(cell);
            if (!path.IsEmpty())
                body.WriteFormat(u" background-image:url(%s);",
                                 EscapeForContext(exporter.GetRelativeUrl(path), EscapeContext::Url,
                                                  exporter.GetCodePage(), exporter.GetWarnings()));
        }
        WriteCellCodeItems(*owner, kCellStyle, u" ", u"");
        body.Write(CString(u"\""));
        // A span of 1 is the HTML default and is left out.
        if (bottom > y)
            body.WriteFormat(u" rowspan=\"%d\"", bottom - y + 1);
        if (right > x)
            body.WriteFormat(u" colspan=\"%d\"", right - x + 1);
        WriteCellCodeItems(*owner, kCellInTag, u" ", u"");
        body.Write(CString(u">\r\n"));
        if (cell.HasText() && cell.GetStory()) {
            // Each cell gets a fresh text visitor, so no open span, link or list is carried from
            // one cell into the next.
            HTMLExportSimpleTextVisitor text(exporter, &m_table, m_visitor.GetCodeItemOwner(&m_table));
            text.WriteStory(*cell.GetStory(), cell.GetLayout());
        } else {
            // Gives a cell without text a line of content.
            body.Write(CString(u"&nbsp;"));
        }
        body.Write(CString(u"</td>"));
        WriteCellCodeItems(*owner, kCellPostamble, u"\r\n", u"\r\n");
    }
    // Must test the same writeRow as the opening at column 0, or tags and indentation would no
    // longer pair up. In a table of one column both happen in the same call.
    if (x == table.GetColumnCount() - 1 && writeRow) {
        body.LowerIndent();
        body.Write(CString(u"</tr>\r\n"));
    }
}

// In a grid of two columns, a cell merged over both columns and two rows leaves row 1 with covered
// positions alone, and the result there is false.
bool HTMLExportSimpleTableVisitor::HasOwnCell(int row) const
{
    const Table::CTable& table = *m_table.GetTable();
    for (int x = 0; x < table.GetColumnCount(); ++x)
        if (const Table::CCell* cell = table.GetCell(x, row); cell && !cell->IsBrokenInto())
            return true;
    return false;
}

void HTMLExportSimpleTableVisitor::WriteCellPadding(const Table::CCell& topLeft, const Table::CCell& bottomRight)
{
    HTMLExportTarget& body = *m_visitor.GetExporter()->GetBodyTarget();
    const int top = UnitsToPixels(topLeft.GetMargin().top);
    const int left = UnitsToPixels(topLeft.GetMargin().left);
    const int right = UnitsToPixels(bottomRight.GetMargin().right);
    const int bottom = UnitsToPixels(bottomRight.GetMargin().bottom);
    // The comparison is made after the conversion to pixels, so margins that differ by less than a
    // pixel can still share the short form.
    if (top == right && top == bottom && top == left) {
        body.WriteFormat(u" padding:%s;", Pixels(top));
        return;
    }
    body.Write(CString(u" padding:"));
    // CSS reads four padding values as top, right, bottom, left; left is written last, with the
    // semicolon. Pixels 2, 6, 3, 5 give "padding:2px 6px 3px 5px;".
    for (const int value : {top, right, bottom})
        body.WriteFormat(u"%s ", Pixels(value));
    body.WriteFormat(u"%s;", Pixels(left));
}

void HTMLExportSimpleTableVisitor::WriteCellBorders(const Table::CCell& topLeft, const Table::CCell& bottomRight)
{
    // Stands in for an edge on which the merged cells disagree. The side pointers may point at it,
    // so the later comparisons need no null checks.
    static const Table::CCellBorder none;
    const Table::CTable& table = *m_table.GetTable();
    const Table::CCellBorder* top = &topLeft.GetBorder(Top);
    const Table::CCellBorder* bottom = &bottomRight.GetBorder(Bottom);
    const Table::CCellBorder* left = &topLeft.GetBorder(Left);
    const Table::CCellBorder* right = &bottomRight.GetBorder(Right);
    // A merged area whose cells disagree about an edge draws none there.
    const int x0 = topLeft.GetX(), y0 = topLeft.GetY(), x1 = bottomRight.GetX(), y1 = bottomRight.GetY();
    // An unmerged cell has equal start and end positions, so neither loop runs and its own four
    // borders stand. In an area three columns wide, a middle cell with a different top border
    // removes the top border of the whole area.
    for (int x = x0 + 1; x <= x1; ++x) {
        const Table::CCell* upper = table.GetCell(x, y0);
        const Table::CCell* lower = table.GetCell(x, y1);
        if (upper && !(upper->GetBorder(Top) == *top))
            top = &none;
        if (lower && !(lower->GetBorder(Bottom) == *bottom)) {
            bottom = &none;
            break;
        }
    }
    for (int y = y0 + 1; y <= y1; ++y) {
        const Table::CCell* first = table.GetCell(x0, y);
        const Table::CCell* last = table.GetCell(x1, y);
        if (first && !(first->GetBorder(Left) == *left))
            left = &none;
        if (last && !(last->GetBorder(Right) == *right))
            right = &none;
    }
    HTMLExportTarget& body = *m_visitor.GetExporter()->GetBodyTarget();
    // Compares the borders themselves, not the pointers, so equal borders from different cells
    // also take the short form.
    if (*top == *bottom && *top == *left && *top == *right) {
        // A declaration without a value would be dropped by browsers anyway.
        if (const CString value = FormatBorder(*top); !value.IsEmpty())
            body.WriteFormat(u" border:%s;", value);
        return;
    }
    const std::pair<const char16_t*, const Table::CCellBorder*> sides[] = {
        {u"border-top", top}, {u"border-bottom", bottom}, {u"border-left", left}, {u"border-right", right}};
    for (const auto& [name, border] : sides)
        if (const CString value = FormatBorder(*border); !value.IsEmpty())
            body.WriteFormat(u" %s:%s;", name, value);
}

CString HTMLExportSimpleTableVisitor::FormatBorder(const Table::CCellBorder& border)
{
    const VorelGDI::CLineStyle* line = border.GetLineStyle();
    const std::optional<DWORD> colour = CssColour(border.GetPenFill());
    // Whole pixels, truncated: a hairline draws nothing in a browser.
    const int width = int(border.GetWidth() / 750);
    // A pen fill that is not a single colour gives no CSS colour, so such a border is left out and
    // not approximated.
    if (!line || line->IsNone() || width == 0 || !colour)
        return CString();
    // Our line styles are plain strokes: every visible border is solid.
    CString value;
    value.Format(u"%dpx %s #%06x", width, u"solid", ToHtmlRgb(*colour));
    return value;
}

// Paints the cell into a bitmap of its size in page pixels, saves it and registers the file with
// the page. VisitCell calls it for fills that CSS cannot give as one colour.
CString HTMLExportSimpleTableVisitor::RenderCellBackground(Table::CCell& cell)
{
    HTMLExport& exporter = *m_visitor.GetExporter();
    CRect pixels;
    if (!GetCellPixels(cell, pixels))
        return CString();
    VorelGDI::CAlphaBitmapRC surface(1, pixels.Width(), pixels.Height(), 32);
    if (!surface.IsValid()) {
        // The user learns of the failure through the warning, whose command refers to the table
        // object. The empty path lets the caller go on without a background.
        exporter.GetWarnings().Add(kWarningBitmap, LoadResString(kBitmapFailed),
                                   new WebEditCommandDrawObject(&m_table));
        return CString();
    }
    // The cell paints its fill in the table's units.
    surface.SetViewTransform(V2DLtGeneral(CRect(0, 0, pixels.Width(), pixels.Height()), cell.GetBrokenBBox()));
    CTableCellRenderer(&surface).VisitCell(cell);
    // Has to follow the painting and come before DetachBitmap, which takes the bitmap away from
    // the surface.
    surface.SetBitmapAlpha();
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = surface.DetachBitmap();
    const CString webPath = m_visitor.SaveGeneratedBitmap(*bitmap);
    CString file;
    // The file is registered with the page if the saved picture has an output path; the web path
    // is returned either way.
    if (!webPath.IsEmpty() && exporter.GetOutputPath(webPath, file))
        exporter.AddPageFile(file);
    return webPath;
}
