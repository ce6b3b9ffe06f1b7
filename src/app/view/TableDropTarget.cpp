/*
 * Turns a drop on a table into a picture fill of a single cell. Drop finds the cell first through
 * CellAt, so a point outside the grid ends before the image is imported. It then runs one format
 * command on a selection made just for this table, whatever the view has selected.
 */
#include "app/view/TableDropTarget.h"

#include <QPoint>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/tables/TableFormatCmd.h"
#include "document/DornelDoc.h"
#include "model/FillBitmap.h"
#include "model/Selection.h"
#include "gallery/albums/CAlbumImage.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/gdi/bitmaps/BitmapResource.h"

bool TableDropTarget::CanDrop(DrawObject* object, int, int)
{
    return dynamic_cast<TableObject*>(object) != nullptr;
}

CPoint TableDropTarget::CellAt(const TableObject& table, int screenX, int screenY) const
{
    DornelView* view = GetView();
    const CTableProxy* cells = table.GetTable();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    if (!engine || !cells)
        return CPoint(-1, -1);
    // The point goes from the screen to the view's client area, then to paper, then into the
    // table's own coordinates, which the cell lookup works in.
    const QPoint client = view->mapFromGlobal(QPoint(screenX, screenY));
    const CPoint paper = view->ClientToPaper(CPoint(client.x(), client.y()));
    const CPoint local = engine->ViewPointToObject(paper, &table);
    const CPoint cell(cells->LogToCellX(local.x), cells->LogToCellY(local.y));
    if (cell.x < 0 || cell.y < 0 || cell.x >= cells->GetColumnCount() || cell.y >= cells->GetRowCount())
        return CPoint(-1, -1);
    return cell;
}

void TableDropTarget::Drop(DrawObject* object, CAlbumImage& image, int screenX, int screenY)
{
    auto* table = dynamic_cast<TableObject*>(object);
    DornelDoc* document = GetDocument();
    if (!table || !document)
        return;
    const CPoint cell = CellAt(*table, screenX, screenY);
    if (cell.x < 0)
        return;
    Kernel::CPtr<VorelGDI::DocResource> resource = ImportImage(image);
    // The fill needs a bitmap resource. A null import and any other kind of resource both give
    // null here, and the table stays as it is.
    auto* bitmap = dynamic_cast<VorelGDI::BitmapResource*>(resource.get());
    if (!bitmap)
        return;
    FillBitmap fill;
    fill.SetResource(bitmap);
    // The far edges are one past the cell: cell (2, 1) gives the range 2, 1, 3, 2.
    const Table::CRange range(cell.x, cell.y, cell.x + 1, cell.y + 1);
    CmdTransaction transaction(document, CString());
    Selection only(document, table);
    only.EnsureTableSelection();
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TableFormatCmd(range, &fill, true)), &only);
}

void TableDropTarget::ShowFeedback(DrawObject*, int, int, bool) {}
