/*
 * Draws and edits a table whose cells each hold a text story of their own, all presented as one
 * drawable text object. The table proxy in m_table holds the cells, column widths and row heights,
 * while this object keeps a size that the resizing code sets to match them. Text that outgrows its
 * cell enters through GrowForText, which widens or heightens the table, resizes the object and
 * tells the document's views. Recompose and GrowForText share the flag m_bGrowing, so that
 * composing a cell cannot start another round of growth. Whenever m_table is replaced, the old
 * table must let go of this frame and Reconnect must link the new one.
 */
#include "model/tables/TableObject.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "model/Border.h"
#include "model/ColourScheme.h"
#include "model/DrawingDefaultAttribute.h"
#include "model/DrawingDefaultKeys.h"
#include "model/IDornelDoc.h"
#include "model/MarginsDefaultAttribute.h"
#include "model/PropertyFunctions.h"
#include "model/Selection.h"
#include "model/connect/Port.h"
#include "model/kinds/KindCapabilities.h"
#include "model/shapes/ShapeParts.h"
#include "model/shapes/ToolClasses.h"
#include "model/tables/CTableCellRenderer.h"
#include "model/tables/CTableCellTextRenderer.h"
#include "model/tables/CTableLineRenderer.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableCellProxy.h"
#include "model/tables/TableInfoVisitor.h"
#include "model/tables/TableLayout.h"
#include "model/tables/TableObjectConnection.h"
#include "model/text/CStoryProxy.h"
#include "model/text/IStoryRootDocument.h"
#include "model/text/ITextLoadContext.h"
#include "model/text/TextEffects.h"
#include "model/text/TextHitTest.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/CMargins.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/render/CGDIBrush.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/ExtentUnion.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/IDocument.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "platform/table/CImportFormatTabbedText.h"
#include "platform/table/CSelection.h"
#include "platform/table/TableFormat.h"

IMPLEMENT_SERIAL(TableObject, TextObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(TableObject, .CanCrop = No, .CanStoreDefaults = Yes, .CapabilityI = No,
                          .CanHaveBorder = No, .ExportPrefixId = 3310);
TESSARY_VISIT_ACCEPT(TableObject)

namespace {

constexpr UINT kCreativeDescription = 1986;
constexpr UINT kHtmlDescription = 1987;
constexpr UINT kTypeName = 3862;
constexpr UINT kTableName = 5632;
constexpr LONG kHintBeforeChange = 6;
constexpr LONG kHintAfterChange = 7;
constexpr LONG kHintTextWrap = 17;
// Render flag that leaves the cells out.
constexpr DWORD kNoCellsFlag = 0x4000;
// Render flag that leaves the cell texts out: the HTML export writes them
// over the table's picture.
constexpr DWORD kNoTextFlag = 8;
// Archives of schemas 2 and 3 carry objects after the flag that are no
// longer used.
constexpr int kDroppedObjectsSchema2 = 3;
constexpr int kDroppedObjectsSchema3 = 6;
const char16_t kTextAtts[] = u"DefaultTableTextAtts";

// Both stay null until SetTextDefaultsAccess is called. Code that uses them tests for null first
// and then leaves the text defaults alone.
TableObject::TextDefaultsReader g_readTextDefaults = nullptr;
TableObject::TextDefaultsWriter g_writeTextDefaults = nullptr;

// The margins key of creative tables; the drawing attributes take the
// frames' keys.
constexpr const char16_t* kMarginsKey = u"DefaultFrameMargins";

// An HTML table reads the HTML frames' drawing keys and margins of its own.
const char16_t* HtmlTableKeyOf(const char16_t* key)
{
    if (const char16_t* html = DrawingDefaults::HtmlDrawingKeyOf(key))
        return html;
    // Compares the characters, not the pointers, so the same key text from another literal matches
    // too. A key with no HTML counterpart gives null.
    return std::u16string_view(key) == kMarginsKey ? u"DefaultHTMLFrameMargins" : nullptr;
}

CRect MarginsRect(const VorelGDI::CMargins& margins)
{
    return CRect(margins.left, margins.top, margins.right, margins.bottom);
}

// Every real cell, row by row and, within a row, column by column.
template <typename Visit> void ForEachCell(const Table::CTable& table, Visit visit)
{
    // Grid positions for which the table returns no cell are skipped, so the visitor gets a
    // reference and needs no null test.
    for (int y = 0; y < table.GetRowCount(); ++y)
        for (int x = 0; x < table.GetColumnCount(); ++x)
            if (Table::CCell* cell = table.GetCell(x, y))
                visit(*cell);
}

Story::CRoot* LoadingRoot(IClassProperty* node)
{
    // Goes from the node to its session and from there to the document being loaded. A missing
    // link, or a document that is no text load context, gives null, and the caller then leaves the
    // table's root as it is.
    VCClassPropertySession* session = node ? node->GetSession() : nullptr;
    auto* context = dynamic_cast<ITextLoadContext*>(session ? session->GetDocument() : nullptr);
    return context ? context->GetLoadingStoryRoot() : nullptr;
}

} // namespace

void TableObject::SetTextDefaultsAccess(TextDefaultsReader reader, TextDefaultsWriter writer)
{
    g_readTextDefaults = reader;
    g_writeTextDefaults = writer;
}

TableObject::TableObject() : TableObject(new CTableProxy(true)) {}

// A null argument is replaced by a new proxy, so the methods can use m_table without testing it.
TableObject::TableObject(CTableProxy* table) : m_table(table ? table : new CTableProxy(true))
{
    m_table->SetUnit(72000);
}

// The delegated constructor first gives the copy a proxy of its own, which CopyTableFrom then
// fills, so the two objects do not share one table.
TableObject::TableObject(const TableObject& other) : TableObject()
{
    CopyTableFrom(&other);
}

TableObject::~TableObject()
{
    // A table that outlives this object must not keep pointing to it. If the table has been given
    // another frame in the meantime, that link is left alone.
    if (m_table && m_table->GetFrame() == this)
        m_table->SetFrame(nullptr);
}

// ---------------------------------------------------------------- the table

void TableObject::SetTableFormat(const Table::TableFormat* format, bool apply)
{
    m_table->SetTableFormat(format, apply);
}

const Table::TableFormat* TableObject::GetTableFormat() const
{
    return m_table->GetTableFormat();
}

void TableObject::SetTempStories(bool temporary)
{
    m_table->SetTempStories(temporary);
}

void TableObject::InitTable(IDornelDoc* document, int rows, int columns, bool keepName)
{
    CSize size = GetSize();
    // A size of zero in both directions means none was set yet. If just one of them is zero, the
    // size is used as it is.
    if (size.cx == 0 && size.cy == 0)
        size = GetDefaultSize();
    // At least one row and one column are made, which also keeps the divisions below from dividing
    // by zero.
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    // Root and frame are set before Create so that both are in place while cells are made.
    // InitCell can then reach the document through the root even if this object is not in a
    // document yet.
    m_table->SetRoot(document ? document->GetStoryRoot() : nullptr);
    m_table->SetFrame(this);
    // With keepName no number is drawn from the document. Without a document the name gets number
    // 1.
    if (!keepName) {
        CString name;
        name.Format(LoadResString(kTableName), document ? document->NextTableNameId() : 1);
        m_table->SetName(name);
    }
    // A grid that already has the right shape keeps its cells. Otherwise the lines start out equal
    // and rounded down: a width of 1000 over 3 columns gives 333 each, and SetLimX is then given
    // the full 1000.
    if (m_table->GetColumnCount() != columns || m_table->GetRowCount() != rows)
        m_table->Create(columns, rows, std::max<int>(1, size.cx / columns), std::max<int>(1, size.cy / rows));
    m_table->SetLimX(columns, size.cx);
    m_table->SetLimY(rows, size.cy);
    m_table->AllowForGrowthY(0, m_table->GetCellRange().GetY2());
    const bool screen = document && document->GetDocumentMode() == 1;
    m_table->SetComposeTarget(screen ? Story::ComposeTarget::Screen : Story::ComposeTarget::Print);
    // The table may have come out larger than the size asked for, so the object takes its size
    // from the table's box and not from the local size.
    const CRect box = m_table->GetBBox();
    SetSize(CSize(box.Width(), box.Height()));
    Recompose();
}

bool TableObject::CreateFromTabbedText(IDornelDoc* document, const QMimeData* data)
{
    Table::CImportFormatTabbedText importer;
    // Data that cannot be read returns false before the table is touched.
    if (!data || !importer.SetData(data))
        return false;
    // The height of the data is the row count and its width the column count, which is the order
    // InitTable takes them in.
    InitTable(document, importer.GetDataHeight(), importer.GetDataWidth(), false);
    importer.InsertTabbedText(*m_table, CPoint(0, 0), false);
    // InitTable composed the cells before they had this text, so they need composing again.
    Recompose();
    return true;
}

void TableObject::Recompose()
{
    // While the flag is set, GrowForText returns at once, so layouts composed here cannot start a
    // resize of their own. The old value is put back instead of false, because a caller may
    // already be in the middle of growing.
    const bool growing = m_bGrowing;
    m_bGrowing = true;
    m_table->Recompose(nullptr);
    m_bGrowing = growing;
    m_table->SetDocument(GetDocument());
}

void TableObject::CopyTableFrom(const TableObject* other)
{
    // Copying from itself or from null changes nothing.
    if (!other || other == this)
        return;
    DrawObject::CopyFrom(other);
    m_table->Assign(*other->m_table);
    // The frame must be this object and not the source. SetHtmlTable follows Assign because it
    // marks the stories of the cells that have just been copied.
    m_table->SetFrame(this);
    SetHtmlTable(other->m_bHtmlTable);
}

void TableObject::GrowForText(Story::CLayout* layout)
{
    Story::CStory* story = layout ? layout->GetStory() : nullptr;
    Table::CCell* cell = story ? m_table->GetCell(story) : nullptr;
    // Growth waits while the table's refreshes are held back, and the
    // table's own composing grows its rows itself.
    if (!cell || m_bGrowing || cell->IsComposing() || m_table->IsSuppressRefresh())
        return;
    // Set before the cell is composed, since composing can report overflowing text and lead back
    // here. Each way out below has to clear it again.
    m_bGrowing = true;
    cell->ReCompose();
    int dx = 0, dy = 0;
    if (cell->IsGrowVertical()) {
        // In a merged cell it is the last row that grows. GetBreakEnd moves the index there: a
        // cell that starts in row 1 and also covers row 2 gives row 2, so rows 2 to 3, end
        // excluded, are allowed to grow.
        int row = cell->GetY();
        if (row < m_table->GetRowCount())
            m_table->GetBreakEnd(row, cell->GetX(), cell->GetY(), 2);
        dy = m_table->AllowForGrowthY(row, row + 1);
    } else {
        // Cells that do not grow downwards grow sideways in the same manner, through the last
        // column they cover.
        int column = cell->GetX();
        m_table->GetBreakEnd(column, cell->GetX(), cell->GetY(), 3);
        dx = m_table->AllowForGrowthX(column, column + 1);
    }
    // Nothing had to grow, so the views are not told and the size stays.
    if (dx == 0 && dy == 0) {
        m_bGrowing = false;
        return;
    }
    ResizeTellingViews([&] {
        SetSize(CSize(GetSize().cx + dx, GetSize().cy + dy));
        // Ranges exclude their end, so the cell at column 2, row 1 is selected as 2, 1, 3, 2. Only
        // this selection is handed to the table for composing, not the whole table.
        const Table::CSelection selection(
            Table::CRange(cell->GetX(), cell->GetY(), cell->GetX() + 1, cell->GetY() + 1));
        m_table->Recompose(&selection);
        // Cleared inside the callback, before ResizeTellingViews sends the hints that follow the
        // change, so growth is possible again by the time the views react.
        m_bGrowing = false;
    });
}

// Runs the change between two sets of view hints. The first goes out while the object still has
// its old size, the others when the new size is in place, so the callback must do all of the
// resizing itself.
void TableObject::ResizeTellingViews(const std::function<void()>& resize)
{
    IDornelDoc* document = GetDocument();
    if (document) {
        Selection before(document, this);
        document->UpdateAllViews(nullptr, kHintBeforeChange, &before);
    }
    // Without a document the resize still happens and the bounds are still invalidated; only the
    // hints and the wrap outline are left out.
    resize();
    InvalidateBounds(InvalidateDelay);
    if (!document)
        return;
    // The outline must be up to date before the text wrap hint below makes the views act on it.
    RecalcWrapOutline();
    Selection after(document, this);
    document->UpdateAllViews(nullptr, kHintAfterChange, &after);
    document->UpdateAllViews(nullptr, kHintTextWrap, &after);
}

void TableObject::OnTableGrown()
{
    const CRect box = m_table->GetBBox();
    const CSize size(box.Width(), box.Height());
    // An empty table has no box worth taking over, and an unchanged size needs no new bounds. No
    // view hints are sent from here, unlike in ResizeTellingViews.
    if (m_table->IsEmpty() || size == GetSize())
        return;
    SetSize(size);
    InvalidateBounds(InvalidateDelay);
}

TableObject::LineSizes TableObject::GetLineSizes() const
{
    // Position i in each list belongs to column or row i, which is how SetLineSizes reads the
    // lists back.
    LineSizes sizes;
    for (int column = 0; column < m_table->GetColumnCount(); ++column)
        sizes.widths.push_back(m_table->GetColWidth(column));
    for (int row = 0; row < m_table->GetRowCount(); ++row)
        sizes.heights.push_back(m_table->GetRowHeight(row));
    return sizes;
}

void TableObject::SetLineSizes(const LineSizes& sizes)
{
    ResizeTellingViews([&] {
        // Stops at the shorter of the two: with 5 columns and 3 stored widths, columns 0 to 2 are
        // set and the others keep their width. Rows are handled alike.
        for (int column = 0; column < m_table->GetColumnCount() && size_t(column) < sizes.widths.size(); ++column)
            m_table->SetColWidth(column, sizes.widths[size_t(column)]);
        for (int row = 0; row < m_table->GetRowCount() && size_t(row) < sizes.heights.size(); ++row)
            m_table->SetRowHeight(row, sizes.heights[size_t(row)]);
        if (!m_table->IsEmpty()) {
            const CRect box = m_table->GetBBox();
            SetSize(CSize(box.Width(), box.Height()));
        }
        Recompose();
    });
}

const Story::CLayout* TableObject::GetLayoutConst(int index) const
{
    return GetLayout(index);
}

void TableObject::SetMargins(const VorelGDI::CMargins& margins, bool applyToCells)
{
    // Remembered even if the existing cells are not to change or there are none, because InitCell
    // gives these margins to cells made later.
    m_defaultMargins = std::make_unique<VorelGDI::CMargins>(margins);
    if (!applyToCells || m_table->IsEmpty())
        return;
    ForEachCell(*m_table, [&](Table::CCell& cell) { cell.SetMargin(MarginsRect(margins)); });
}

void TableObject::SetHtmlTable(bool html)
{
    m_bHtmlTable = html;
    // Each story carries the flag as well, so a change has to reach all existing cells. InitCell
    // marks the ones that are added afterwards.
    for (auto it = m_table->cell_begin(); it != m_table->cell_end(); ++it)
        SetStoryHtmlFrameFlag((*it)->GetStory(), html);
}

bool TableObject::SetDefaultTextAtts(VCAttributesMgr* attributes, Story::CStory* story)
{
    Kernel::CPtr<Story::CParaAttsDelta> para;
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
    if (!attributes || !story || !g_readTextDefaults || !g_readTextDefaults(*attributes, CString(kTextAtts), para, glyph))
        return false;
    // The story gets both the paragraph and the glyph formatting or neither of them.
    if (!para || !glyph)
        return false;
    story->SetDeltas(para.get(), glyph.get());
    return true;
}

void TableObject::ApplyDefaultTextAtts(VCAttributesMgr* attributes)
{
    ForEachCell(*m_table, [&](Table::CCell& cell) { SetDefaultTextAtts(attributes, cell.GetStory()); });
}

Table::CRange TableObject::ExpandToMergedCell(const Table::CRange& range) const
{
    // Only a range of exactly one cell is widened; a larger one comes back unchanged.
    if (range.GetWidth() != 1 || range.GetHeight() != 1)
        return range;
    int right = range.GetX1(), bottom = range.GetY1();
    // GetBreakEnd yields the last line the cell covers, hence the + 1 for the excluded end. A cell
    // at column 1, row 1 that spans two columns gives right 2 and bottom 1, so the result is 1, 1,
    // 3, 2.
    m_table->GetBreakEnd(right, range.GetX1(), range.GetY1(), 3);
    m_table->GetBreakEnd(bottom, range.GetX1(), range.GetY1(), 2);
    return Table::CRange(range.GetX1(), range.GetY1(), right + 1, bottom + 1);
}

bool TableObject::TryAvoidWrapShapes(Story::CColumn*, CRect& rect, const CRect& area, const CSize&)
{
    // Moving the rectangle for one cell can push another cell into a shape, so the cells are asked
    // again until a whole pass leaves the corner where it was. A cell that finds no place, or a
    // corner still moving after kWrapPasses passes, gives false.
    for (int pass = 0; pass < kWrapPasses; ++pass) {
        const CPoint corner = rect.TopLeft();
        bool avoided = true;
        ForEachCell(*m_table, [&](Table::CCell& cell) {
            // Testing avoided first means that after one failure the remaining cells are no longer
            // asked and cannot move the rectangle.
            if (avoided && cell.GetColumn() && !cell.GetColumn()->TryAvoidWrapShapes(rect, area))
                avoided = false;
        });
        if (!avoided)
            return false;
        if (rect.TopLeft() == corner)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- the engine's frame

IDornelDoc* TableObject::GetDocumentOrRoots() const
{
    if (IDornelDoc* document = const_cast<TableObject*>(this)->GetDocument())
        return document;
    // A table whose object is not in a document can still have a root, and that root may know the
    // document.
    auto* root = dynamic_cast<IStoryRootDocument*>(m_table->GetRoot());
    return root ? root->GetRootDocument() : nullptr;
}

void TableObject::InitCell(Table::CCell& cell, bool inserted)
{
    if (auto* layout = dynamic_cast<TableLayout*>(cell.GetLayout()))
        layout->SetCell(&cell);
    // Without remembered margins the cell keeps those it came with.
    if (m_defaultMargins)
        cell.SetMargin(MarginsRect(*m_defaultMargins));
    SetStoryHtmlFrameFlag(cell.GetStory(), m_bHtmlTable);
    IDornelDoc* document = GetDocumentOrRoots();
    if (!document)
        return;
    const Table::TableFormat* format = m_table->GetTableFormat();
    // Only cells inserted into a table with a protected format take the stored text formatting.
    // Other cells are left with the formatting they have.
    if (inserted && format && format->IsProtected())
        SetDefaultTextAtts(document->GetAttributesMgr(), cell.GetStory());
}

// ---------------------------------------------------------------- the text object

Table::CCell* TableObject::GetCellOfColumn(const Story::CColumn* column) const
{
    return column ? m_table->GetCell(column) : nullptr;
}

bool TableObject::IsComposed() const
{
    // Cells without a column and cells broken into by a merge do not count, so a table with
    // nothing to compose is reported as composed.
    for (auto it = m_table->cell_begin(); it != m_table->cell_end(); ++it)
        if (Story::CColumn* column = (*it)->GetColumn(); column && !(*it)->IsBrokenInto() && !column->IsComposed())
            return false;
    return true;
}

Story::CStory* TableObject::GetStory(int index) const
{
    Story::CColumn* column = GetColumn(index);
    Table::CCell* cell = GetCellOfColumn(column);
    return cell ? cell->GetStory() : nullptr;
}

Story::CLayout* TableObject::GetLayout(int index) const
{
    Story::CColumn* column = GetColumn(index);
    return column ? column->GetLayout() : nullptr;
}

int TableObject::GetColumnCount() const
{
    // Counts text columns, one for each grid position, and not the columns of the table: 3 rows of
    // 4 give 12. Some of these indexes may have no cell, and GetColumn then returns null.
    const Table::CRange range = m_table->GetCellRange();
    return (range.GetY2() - range.GetY1()) * (range.GetX2() - range.GetX1());
}

Story::CColumn* TableObject::GetColumn(int index) const
{
    const int columns = m_table->GetCellRange().GetX2();
    // The test for columns also protects the remainder and division below from a zero divisor.
    if (index < 0 || index >= GetColumnCount() || columns <= 0)
        return nullptr;
    // Indexes run along the rows: with 4 columns, index 6 is column 2 of row 1.
    Table::CCell* cell = m_table->GetCell(index % columns, index / columns);
    return cell ? cell->GetColumn() : nullptr;
}

CRect TableObject::GetTextRect(const Story::CLayPos& pos, int kind, bool indented)
{
    const CRect rect = TextObject::GetTextRect(pos, kind, indented);
    Table::CCell* cell = pos.HasPosition() ? GetCellOfColumn(pos.GetColumn()) : nullptr;
    // Relies on the order of the rectangle kinds: those from CaretRect to ColumnRect are confined
    // to the cell, and others keep the result of the base class.
    if (!cell || kind < CaretRect || kind > ColumnRect)
        return rect;
    const CRect box = cell->GetBrokenBBox();
    if (kind == ColumnRect)
        return box;
    // Trims the text rectangle to the cell's box: one from 50 to 200 in a box from 60 to 180
    // becomes 60 to 180.
    return CRect(std::max(rect.left, box.left), std::max(rect.top, box.top), std::min(rect.right, box.right),
                 std::min(rect.bottom, box.bottom));
}

void TableObject::Compose()
{
    Recompose();
}

void TableObject::Uncompose()
{
    m_table->Uncompose();
}

Story::CLayPos TableObject::HitTestText(const CPoint& point, bool extending, int strictness, int option)
{
    if (m_table->IsEmpty())
        return {};
    // A hit is found through the composed lines, so cells that are not composed yet must be
    // composed first.
    if (!IsComposed())
        Recompose();
    TextHitTest hit(point, extending, nullptr);
    hit.SetStrictness(strictness);
    hit.SetPlaceholderHits(option != 0);
    hit.HitTestTable(this);
    return hit.HadHit() ? hit.GetResult() : Story::CLayPos();
}

V2DLtGeneral TableObject::GetTextTransform(const Story::CLayPos& pos) const
{
    Table::CCell* cell = pos.HasPosition() ? GetCellOfColumn(pos.GetColumn()) : nullptr;
    return cell ? cell->GetTransform() : V2DLtGeneral();
}

// ---------------------------------------------------------------- the drawable

TreeConnection* TableObject::Disconnect()
{
    // The record is allocated here and not kept by the table, so whoever receives it is
    // responsible for it.
    auto* record = new TableObjectConnection(this);
    record->Disconnect();
    return record;
}

void TableObject::FitToRect(const CRect& rect, bool)
{
    // Replaces the whole transform by a plain move to the rectangle's corner, which drops an
    // earlier rotation or scale.
    SetTransform(V2DLtGeneral(V2DLtTranslate(rect.left, rect.top)));
    SetSize(CSize(rect.right - rect.left, rect.bottom - rect.top));
}

CSize TableObject::GetDefaultSize() const
{
    const VCRect box = const_cast<TableObject*>(this)->GetBBox(true);
    if (box.IsRectEmpty())
        return m_defaultSize;
    return CSize(box.Width(), box.Height());
}

CSize TableObject::GetNaturalSize() const
{
    // Adds up the lines of the table itself, so the result can differ from GetSize.
    int width = 0, height = 0;
    for (int x = 0; x < m_table->GetColumnCount(); ++x)
        width += m_table->GetColWidth(x);
    for (int y = 0; y < m_table->GetRowCount(); ++y)
        height += m_table->GetRowHeight(y);
    return CSize(width, height);
}

bool TableObject::HasText() const
{
    for (auto it = m_table->cell_begin(); it != m_table->cell_end(); ++it)
        if ((*it)->HasText())
            return true;
    return false;
}

const VorelGDI::CMargins& TableObject::GetMargins() const
{
    // The reference is valid until the next SetMargins, which replaces the stored object.
    return m_defaultMargins ? *m_defaultMargins : VorelGDI::CMargins::GetNull();
}

CString TableObject::GetDescription() const
{
    return LoadResString(m_bHtmlTable ? kHtmlDescription : kCreativeDescription);
}

bool TableObject::HasVisibleAttributes() const
{
    // The border is checked first because it can settle the question without a walk through the
    // cells. The visitor reports its finding through the variable it is given.
    if (const Border* border = GetBorder(); border && border->IsVisible())
        return true;
    bool visible = false;
    TableInfoVisitor info(const_cast<TableObject*>(this), visible);
    info.VisitTable(*m_table);
    return visible;
}

CString TableObject::GetTypeName() const
{
    return LoadResString(kTypeName);
}

const AttributeTable<TableObject>& TableObject::GetAttributeTable()
{
    using namespace DrawingDefaults;
    using Self = TableObject;
    // Built once, on first use, on top of the attributes of DrawObject. The margins setter passes
    // true, so applying margins through the table also changes the cells that already exist.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(TableObject), &DrawObject::GetAttributeTable(), BrushFill<Self>(kFrameKeys.brushFill),
        BrushTransparency<Self>(kFrameKeys.brushTransparency), PenFill<Self>(kFrameKeys.penFill),
        PenTransparency<Self>(kFrameKeys.penTransparency), LineStyle<Self>(kFrameKeys.lineStyle),
        MarginsDefaultAttribute<Self>(
            u"Margins", kMarginsKey, [](const Self& t) -> const VorelGDI::CMargins& { return t.GetMargins(); },
            [](Self& t, const VorelGDI::CMargins& margins) { t.SetMargins(margins, true); }));
    return table;
}

void TableObject::StoreDefaultAttributes(VCAttributesMgr* attributes)
{
    if (!attributes)
        return;
    TextObject::StoreDefaultAttributes(attributes);
    // An HTML table has its keys exchanged by HtmlTableKeyOf, so its defaults and those of
    // creative tables do not overwrite each other.
    Attributes::StoreNewObjectDefaults(GetAttributeTable(), *this, *attributes, ShapeParts::ControlFrame(*this),
                                       m_bHtmlTable ? HtmlTableKeyOf : nullptr);
    // The first cell's formatting, which new tables give every cell.
    if (Story::CColumn* column = GetColumn(0); column && g_writeTextDefaults)
        if (Story::CStory* story = GetStory(0))
            g_writeTextDefaults(*attributes, CString(kTextAtts), story->ToLogPos(0));
}

void TableObject::ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect)
{
    if (!attributes)
        return;
    TextObject::ApplyDefaultAttributes(attributes, rect);
    // Must use the same key exchange as StoreDefaultAttributes, or a table would read the defaults
    // of the other kind.
    Attributes::LoadNewObjectDefaults(GetAttributeTable(), *this, *attributes, ShapeParts::DefaultsFrame(*this, rect),
                                      m_bHtmlTable ? HtmlTableKeyOf : nullptr);
}

void TableObject::CopyFrom(const DrawObject* other)
{
    // A source that is not a table, or is null, goes to the base class and leaves the cells alone.
    if (auto* table = dynamic_cast<const TableObject*>(other))
        CopyTableFrom(table);
    else
        DrawObject::CopyFrom(other);
}

void TableObject::Transform(const V2DLtGeneral& transform)
{
    const V2DLtGeneral::Matrix m = transform.GetMatrix();
    // Takes the scale from the diagonal of the matrix and drops the sign, so mirroring keeps a
    // positive size: 200 by 100 with factors -1.5 and 0.5 becomes 300 by 50.
    CSize size(std::abs(int(GetSize().cx * m.m11)), std::abs(int(GetSize().cy * m.m22)));
    if (!m_table->IsEmpty()) {
        const Table::CRange range = m_table->GetCellRange();
        int height = 0, width = 0;
        for (int y = 0; y < range.GetY2(); ++y)
            height += m_table->GetMinRowHeight(y);
        for (int x = 0; x < range.GetX2(); ++x) {
            // A column needs room for at least the left and right margins of its cell in the first
            // row.
            const CRect margins = m_table->GetCell(x, 0)->GetMargin();
            width += margins.left + margins.right;
        }
        // The table cannot be made smaller than its lines allow: a scaled height of 30 with three
        // rows of at least 20 each becomes 60. The limits set below must use the corrected size.
        size.cy = std::max<LONG>(size.cy, height);
        size.cx = std::max<LONG>(size.cx, width);
        m_table->SetLimX(range.GetX2(), size.cx);
        m_table->SetLimY(range.GetY2(), size.cy);
    }
    SetSize(size);
    if (!m_table->IsEmpty())
        Recompose();
    DrawObject::Transform(transform);
}

int TableObject::Render(VorelGDI::CRenderContextStack& context)
{
    // On a result of 2 RenderContent is not called; only the cell texts, the form marker and the
    // guide lines are drawn on top of what RenderEffects has done.
    if (RenderEffects(context) == 2) {
        RenderCellTexts(context);
        RenderFormMarker(context);
        CTableLineRenderer guides(&context, true);
        guides.VisitTable(*m_table);
        return 0;
    }
    RenderContent(context);
    RenderFormMarker(context);
    return 0;
}

void TableObject::RenderCellTexts(VorelGDI::CRenderContextStack& context)
{
    if (context.GetRCFlag(kNoTextFlag))
        return;
    if (!IsComposed())
        Recompose();
    CTableCellTextRenderer texts(&context, Kernel::CPtr<ColourScheme>(), true, !m_bHtmlTable);
    texts.VisitTable(*m_table);
}

int TableObject::RenderContent(VorelGDI::CRenderContextStack& context)
{
    const VorelGDI::CFill& none = VorelGDI::CFill::GetNull();
    const VorelGDI::CTransparencyFlat opaque;
    context.PushBrush(GetBrushFill() ? *GetBrushFill() : none, GetBrushTransparency() ? *GetBrushTransparency() : static_cast<const VorelGDI::CFill&>(opaque));
    // The empty pen makes the rectangle paint the background without an outline. Each push here
    // needs its matching pop, in reverse order.
    context.PushPen(none, opaque, VorelGDI::CLineStyle::GetNull());
    context.Rectangle(GetBBox(true));
    context.PopPen();
    context.PopBrush();
    // The border is drawn either here, beneath the cells, or near the end, above them.
    // IsDrawnBeforeFill decides, and the two tests exclude each other.
    if (const Border* border = GetBorder(); border && border->IsDrawnBeforeFill())
        border->Render(context, GetBBox(true));
    if (DrawObject* back = GetBackDecoration()) {
        // A decoration has its own transform, which must be in force just while it draws.
        context.PushWorldTransform(back->GetLocalTransform());
        back->Render(context);
        context.PopWorldTransform();
    }
    if (!context.GetRCFlag(kNoCellsFlag) && !m_table->IsEmpty()) {
        if (!IsComposed())
            Recompose();
        IDornelDoc* document = GetDocument();
        const Kernel::CPtr<ColourScheme> scheme(document ? document->GetColourScheme() : nullptr);
        CTableCellRenderer fills(&context);
        // Fills, texts and lines are three separate walks over the whole table, so the fill of one
        // cell cannot cover the text or the border of its neighbour.
        fills.VisitTable(*m_table);
        if (!context.GetRCFlag(kNoTextFlag)) {
            CTableCellTextRenderer texts(&context, scheme, false, !m_bHtmlTable);
            texts.VisitTable(*m_table);
        }
        CTableLineRenderer lines(&context, false);
        lines.VisitTable(*m_table);
    }
    DrawObject::Render(context);
    if (const Border* border = GetBorder(); border && !border->IsDrawnBeforeFill())
        border->Render(context, GetBBox(true));
    if (DrawObject* front = GetFrontDecoration()) {
        context.PushWorldTransform(front->GetLocalTransform());
        front->Render(context);
        context.PopWorldTransform();
    }
    return 0;
}

const CRuntimeClass* TableObject::GetEditToolClass() const
{
    return ToolClasses::Find("TableEditTool");
}

void TableObject::AddTextToSelection(Story::CSelection* selection, int flags)
{
    // Nothing is added unless bit 2 is set in the flags.
    if (!selection || !(flags & 2))
        return;
    ForEachCell(*m_table, [&](Table::CCell& cell) {
        if (!cell.GetStory())
            return;
        // The layout has to be set before the range, since each cell's text belongs to a different
        // layout.
        selection->SetLayout(cell.GetLayout());
        selection->AddRange(cell.GetStory()->GetAll());
    });
    if (m_table->IsEmpty())
        return;
    // The loop leaves the selection on the layout of the last cell it visited. Adding the first
    // cell's text once more makes the selection end up on that cell.
    Table::CCell* first = m_table->GetCell(0, 0);
    if (!first || !first->GetStory())
        return;
    selection->SetLayout(first->GetLayout());
    selection->FastAddRange(first->GetStory()->GetAll());
}

DrawObject* TableObject::Clone() const
{
    return new TableObject(*this);
}

void TableObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    const CRect box(0, 0, GetSize().cx, GetSize().cy);
    VCRect bbox = VCRect(box).Normalized();
    VCRect pathBBox = bbox;
    // The thickest line on each outer edge draws furthest out.
    const VorelGDI::CLineStyle* thickest[4] = {nullptr, nullptr, nullptr, nullptr};
    if (!m_table->IsEmpty()) {
        const int lastX = m_table->GetColumnCount() - 1, lastY = m_table->GetRowCount() - 1;
        // The slots in thickest run left, top, right, bottom, but a cell numbers its sides left 0,
        // top 1, bottom 2, right 3. This is why slot 2 goes with side 3 and slot 3 with side 2 in
        // the calls below.
        auto consider = [&](int edge, Table::CCell* cell, int side) {
            if (!cell)
                return;
            const Table::CCellBorder& border = cell->GetBorder(side);
            // A line replaces the one found so far only if it is wider; of equal widths the first
            // one stays.
            if (border.GetLineStyle() && (!thickest[edge] || border.GetWidth() > thickest[edge]->GetWidth()))
                thickest[edge] = border.GetLineStyle();
        };
        for (int y = 0; y <= lastY; ++y) {
            consider(0, m_table->GetCell(0, y), 0);
            consider(2, m_table->GetCell(lastX, y), 3);
        }
        for (int x = 0; x <= lastX; ++x) {
            consider(1, m_table->GetCell(x, 0), 1);
            consider(3, m_table->GetCell(x, lastY), 2);
        }
    }
    ExtentUnion extent;
    // The plain rectangle is always part of the union, so a table without visible lines still has
    // its full bounds.
    extent.Add(bbox);
    for (const VorelGDI::CLineStyle* line : thickest)
        if (line && !line->IsNone())
            extent.Add(VCRect(line->GetBBox(RECT(box))).Normalized());
    if (!GetEffectiveLineStyle().IsNone())
        extent.Add(VCRect(GetEffectiveLineStyle().GetBBox(RECT(box))).Normalized());
    bbox = extent.Get();
    if (HasClipArea()) {
        // A clip area replaces the bounds computed so far, lines included, and is widened by the
        // feather on each side.
        pathBBox = VCRect(GetClipArea().GetBBox()).Normalized();
        pathBBox.InflateRect(GetClipFeather(), GetClipFeather());
        bbox = pathBBox;
    }
    ExtentUnion all;
    all.Add(bbox);
    if (const Border* border = GetBorder()) {
        // The border grows a copy of the bounds, since the union needs the clipped box and the
        // grown one.
        RECT grown = bbox;
        border->GetBounds(grown, true);
        all.Add(VCRect(grown).Normalized());
    }
    if (DrawObject* decoration = GetFrontDecoration() ? GetFrontDecoration() : GetBackDecoration()) {
        // Changes the decoration: it is fitted to the bounds gathered so far, and its own box is
        // then brought into this object's coordinates and added. If both decorations exist, the
        // front one is used.
        decoration->FitToRect(CRect(all.Get()), true);
        RECT decorated = decoration->GetBBox(true);
        decoration->GetLocalTransform().ApplyTo(decorated);
        all.Add(VCRect(decorated).Normalized());
    }
    m_rcBBox = all.Get();
    m_rcPathBBox = pathBBox;
    m_rcBaseBBox = m_rcBBox;
    ExtentUnion visible;
    // The earlier visible box is part of the union, so it is widened here and not replaced.
    visible.Add(m_rcVisibleBBox);
    visible.Add(m_rcBBox);
    visible.Add(GetEffectBounds(m_rcBBox));
    m_rcVisibleBBox = visible.Get();
    m_bBoundsValid = true;
}

void TableObject::CreatePorts(PortArray& ports)
{
    AddDefaultPorts(ports);
}

// ---------------------------------------------------------------- archive

void TableObject::Reconnect()
{
    // Restores the links from the table to this object and from each layout to its cell. It must
    // run after m_table has been replaced, because the new cells do not yet belong to this frame.
    m_table->SetFrame(this);
    for (auto it = m_table->cell_begin(); it != m_table->cell_end(); ++it) {
        if (auto* layout = dynamic_cast<TableLayout*>((*it)->GetLayout()))
            layout->SetCell(it->get());
        SetStoryHtmlFrameFlag((*it)->GetStory(), m_bHtmlTable);
    }
}

void TableObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    // An unknown schema is refused before anything else is read, since the layout of the data that
    // follows depends on it.
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        throw CArchiveException(CArchiveException::badSchema);
    DrawObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_table.get());
        ar << BYTE(m_bHtmlTable ? 1 : 0);
        return;
    }
    Kernel::CPtr<CTableProxy> table(static_cast<CTableProxy*>(ar.ReadObject(RUNTIME_CLASS(CTableProxy))));
    if (!table)
        throw CArchiveException(CArchiveException::badIndex);
    BYTE html = 0;
    // Schema 0 has no such byte, so a table from it loads as a creative one.
    if (schema >= 1)
        ar >> html;
    // Only 0 and 1 are valid; another value means the data is damaged or the reading is out of
    // step.
    if (html > 1)
        throw CArchiveException(CArchiveException::badIndex);
    const int dropped = schema == 2 ? kDroppedObjectsSchema2 : schema == 3 ? kDroppedObjectsSchema3 : 0;
    // Later references in the archive may point at them: they live as long
    // as the archive.
    struct Dropped : CArchiveKeeper
    {
        std::vector<std::unique_ptr<CObject>> objects;
    };
    auto kept = std::make_unique<Dropped>();
    // The objects must be read even though nobody uses them, or the archive would stand at the
    // wrong place for whatever follows the table.
    for (int i = 0; i < dropped; ++i)
        kept->objects.emplace_back(ar.ReadNewObject(nullptr));
    ar.Keep(std::move(kept));
    // The old table is released only now, when the new one and all that follows it have been read.
    // An exception above leaves m_table as it was.
    if (m_table && m_table->GetFrame() == this)
        m_table->SetFrame(nullptr);
    m_table = std::move(table);
    if (auto* context = dynamic_cast<ITextLoadContext*>(ar.m_pDocument))
        m_table->SetRoot(context->GetLoadingStoryRoot());
    // Has to follow the assignment, because it marks the stories of the table that is now in
    // m_table.
    SetHtmlTable(html != 0);
    StripCellTextEffects();
    Reconnect();
}

void TableObject::StripCellTextEffects()
{
    for (auto it = m_table->cell_begin(); it != m_table->cell_end(); ++it)
        TextEffects::StripTextEffects((*it)->GetStory());
}

// ---------------------------------------------------------------- properties

bool TableObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!TextObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        node->AddChild(CString(u"Table"))->PutObject(m_table->GetOutputRuntimeClassName(), m_table.get());
        bool html = m_bHtmlTable;
        Exchange(ex, u"HtmlTable", html, false);
        return true;
    }
    IClassProperty* child = node->FindChild(CString(u"Table"));
    IPropHandler* object = nullptr;
    // A missing child or an object that cannot be taken ends the loading before the present table
    // is touched.
    if (!child || !child->TakeObject(object, RUNTIME_CLASS(CTableProxy)) || !object)
        return false;
    auto* table = dynamic_cast<CTableProxy*>(object);
    if (!table) {
        // The object was already taken from the node, so it is handed back before the loading
        // fails.
        child->DiscardObject(object);
        return false;
    }
    bool html = false;
    Exchange(ex, u"HtmlTable", html, false);
    if (m_table && m_table->GetFrame() == this)
        m_table->SetFrame(nullptr);
    m_table = Kernel::CPtr<CTableProxy>(table);
    // Without a loading root the table keeps the root it has.
    if (Story::CRoot* root = LoadingRoot(node))
        m_table->SetRoot(root);
    SetHtmlTable(html);
    StripCellTextEffects();
    Reconnect();
    // Ports and bounds still describe the table that was replaced, so they are renewed once the
    // new one is linked.
    RebuildPorts();
    InvalidateBounds(InvalidateDelay);
    return true;
}
