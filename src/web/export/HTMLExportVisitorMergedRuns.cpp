// Merged runs: the optimiser's runs written as pictures, and the link
// areas that keep what the flattened objects linked to.

#include "web/export/HTMLExportVisitor.h"

#include <QScopeGuard>

#include <algorithm>
#include <utility>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "model/tables/TableObject.h"
#include "model/text/ArtTextObject.h"
#include "model/text/Frame.h"
#include "model/text/HyperLinkVisitor.h"
#include "model/text/PathTextObject.h"
#include "model/webinfo/WebEditCommandExportOptions.h"
#include "model/webinfo/WebEditCommandHyperlink.h"
#include "model/webinfo/WebEditCommandStoryHyperlink.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/CLtBitmap.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DShapeMan.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/table/CCell.h"
#include "model/tables/CTableProxy.h"
#include "web/export/ExportUnits.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportOptimiseVisitor.h"
#include "web/export/HTMLExportTableVisitor.h"
#include "web/export/LinkAreaList.h"
#include "web/export/ObjectOverlaps.h"
#include "web/export/OptimObjectList.h"
#include "web/export/PictureDecisions.h"

namespace {

// Writes the runs of objects that an optimiser has gathered, and finds the link areas of a
// picture. VisitSpread and WalkSubtree let the optimiser finish its walk and then hand it to
// WriteMergedRuns, which draws a run of several objects as one picture. CollectLinkAreas goes
// through the objects in a picture from the top down and keeps the parts that show. The two share
// m_pMergeRun and m_bPictureWithoutText, which WriteMergedRuns sets for one run at a time and
// clears again.
constexpr int kExportOptionsTextPage = 8;
// Turns pixels into document units: on a page starting at unit 3000, a picture 10 pixels in starts
// at 3000 + 10 * 750 = 10500.
constexpr LONG kUnitsPerPixel = 750;

bool IsTextObject(const DrawObject* object)
{
    return dynamic_cast<const TextObject*>(object) != nullptr;
}

// The rings of a polygon set, each as its points.
std::vector<std::vector<CPoint>> RingsOf(const V2DPolyPolygon& polygons)
{
    std::vector<std::vector<CPoint>> rings;
    // The counts cut one flat list of points into rings: counts 4 and 3 take points 0 to 3 and
    // then 4 to 6.
    std::size_t at = 0;
    for (int count : polygons.GetCounts()) {
        rings.emplace_back(polygons.GetPoints().begin() + at, polygons.GetPoints().begin() + at + count);
        at += count;
    }
    return rings;
}

} // namespace

bool HTMLExportVisitor::IsOptimisingWalk() const
{
    return (m_nOptimisation == GroupOptimised || m_nOptimisation == GroupSingleGraphic) && !IsInlineWriter();
}

int HTMLExportVisitor::VisitSpread(Spread* spread)
{
    // Cleared before either path, so each spread with a scripted map writes the map script again;
    // VisitGoogleMapsObject sets the flag.
    m_bMapScriptWritten = false;
    if (!IsOptimisingWalk())
        return Visitor::VisitSpread(spread);
    HTMLExportOptimiseVisitor optimiser(this, m_nOptimisation == GroupSingleGraphic);
    const int result = optimiser.RunSpread(spread);
    WriteMergedRuns(optimiser);
    return result;
}

int HTMLExportVisitor::WalkSubtree(Tree* node)
{
    if (!IsOptimisingWalk())
        return Visitor::WalkSubtree(node);
    HTMLExportOptimiseVisitor optimiser(this, m_nOptimisation == GroupSingleGraphic);
    const int result = optimiser.RunSubtree(node);
    WriteMergedRuns(optimiser);
    return result;
}

// An empty run is passed over, a run of one is written much as the object would be by itself, and
// a longer one becomes a single picture, with EndObject called once for each object in it.
void HTMLExportVisitor::WriteMergedRuns(const HTMLExportOptimiseVisitor& optimiser)
{
    for (const auto& run : optimiser.GetRuns()) {
        if (run->IsEmpty())
            continue;
        EnsureDrawingLock();
        DrawObject* top = run->GetLast();
        if (run->GetCount() == 1) {
            // A lone group is drawn whole as a picture instead of being visited, so the comment,
            // the code and EndObject, which a visit would see to, are done here.
            if (dynamic_cast<GroupObject*>(top)) {
                WriteObjectComment(top);
                PrepareObjectCode(top);
                WriteAsPicture(top, 0);
                EndObject();
            } else {
                top->Accept(this);
            }
            continue;
        }
        // The run drawn as one picture under its top object, whose text,
        // when it can be, is written as HTML over it.
        std::vector<DrawObject*> objects = run->GetObjects();
        // Only the top object's text can stay HTML: text lower in the run may lie under other
        // objects of the run and has to be flattened with them.
        const bool textOver = IsTextObject(top) && CanWriteTextAsHtml(top, true, false);
        // Points at a list local to this iteration, so it must be cleared before the list goes;
        // the guard below does that as soon as the picture is written, even on an exception.
        m_pMergeRun = &objects;
        m_bPictureWithoutText = textOver;
        {
            const auto restore = qScopeGuard([this] { m_pMergeRun = nullptr; });
            const QUuid format = run->IsJpeg() ? VorelGDI::CLtBitmap::JpegContainerFormat : QUuid();
            const CRect rect = run->GetRect();
            WritePicture(top, format, 0, &rect);
        }
        // The text's columns know from the flag that its picture has its id.
        const auto restore = qScopeGuard([this] { m_bPictureWithoutText = false; });
        if (textOver) {
            auto* text = static_cast<TextObject*>(top);
            auto* table = dynamic_cast<TableObject*>(top);
            if (CTableProxy* cells = table ? table->GetTable() : nullptr)
                HTMLExportTableVisitor(*this, *table).VisitTable(*cells);
            else
                WriteTextColumns(text);
        }
        for (int i = 0; i < run->GetCount(); ++i)
            EndObject();
    }
}

// ---------------------------------------------------------------- link areas

void HTMLExportVisitor::CollectLinkAreas(LinkAreaList& areas, DrawObject* object, const CRect& picture)
{
    Spread* page = m_pExporter->GetCurrentPage();
    if (!page || !object)
        return;
    const CRect pageRect = page->GetPageRectChecked(0);
    // The picture in document units, to find what shows in it.
    const CRect documentRect(pageRect.left + picture.left * kUnitsPerPixel,
                             pageRect.top + picture.top * kUnitsPerPixel,
                             pageRect.left + picture.right * kUnitsPerPixel,
                             pageRect.top + picture.bottom * kUnitsPerPixel);
    std::vector<DrawObject*> drawn;
    // Collected from the back to the front, a layer's master objects before its own, so that the
    // reversed list starts with the topmost.
    for (Layer* layer = page->GetNextLayer(); layer; layer = page->GetNextLayer(layer)) {
        if (Spread* master = layer->GetMasterSpreadCount() > 0 ? layer->GetMasterSpread(0) : nullptr)
            for (Layer* masterLayer = master->GetNextLayer(); masterLayer;
                 masterLayer = master->GetNextLayer(masterLayer))
                CollectDrawablesAt(masterLayer, documentRect, false, nullptr, drawn);
        CollectDrawablesAt(layer, documentRect, false, nullptr, drawn);
    }
    // The top first, from the picture's object down.
    std::reverse(drawn.begin(), drawn.end());
    // What lies above the picture's object is not part of the picture: with C, B, A from the top
    // and object B, C goes and B, A stay. An object missing from the list is put first, ahead of
    // all that were found.
    const auto from = std::find(drawn.begin(), drawn.end(), object);
    if (from == drawn.end())
        drawn.insert(drawn.begin(), object);
    else
        drawn.erase(drawn.begin(), from);

    V2DPolyPolygon clip;
    const POINT corners[4] = {{0, 0}, {picture.Width(), 0}, {picture.Width(), picture.Height()}, {0, picture.Height()}};
    clip.AddPolygon(corners, 4);
    // Spread units onto picture pixels.
    const auto toPicture = [&](V2DPolyPolygon& polygons) {
        // Moves the points to the picture's own origin and cuts them to its frame, so a shape
        // wholly outside comes back empty, which the tests below rely on.
        CPoint* points = polygons.GetPointData();
        for (int i = 0; i < polygons.GetTotalPointCount(); ++i) {
            points[i].x = UnitsToPixels(points[i].x - pageRect.left) - picture.left;
            points[i].y = UnitsToPixels(points[i].y - pageRect.top) - picture.top;
        }
        V2DShapeMan::GpcPolygonClip(polygons, clip, polygons, V2DShapeMan::Intersection);
    };

    const auto inRun = [this](DrawObject* group) {
        return m_pMergeRun && std::find(m_pMergeRun->begin(), m_pMergeRun->end(), group) != m_pMergeRun->end();
    };
    // Grows with the items already passed. If the first covers x 0 to 100 and the second 50 to
    // 150, the second keeps only 100 to 150 for its link, and the third is cut by 0 to 150.
    V2DPolyPolygon above;
    for (DrawObject* item : drawn) {
        V2DPolyPolygon own;
        GetOutlinePolygon(item, own);
        toPicture(own);

        // The object's own link counts first, even one of type NoLink, which stops the search and
        // is then dropped, so it blocks a group's link. Without one the search runs up to the
        // outermost group, and a link found further out replaces a nearer one.
        const Hyperlink* link = item->GetHyperlink();
        if (!link)
            for (DrawObject* group = item->GetParentGroup(); group; group = group->GetParentGroup())
                if (!inRun(group) && group->GetHyperlink())
                    link = group->GetHyperlink();
        if (link && link->GetType() == Hyperlink::NoLink)
            link = nullptr;
        const WebExportInfo* settings = item->GetWebExportInfo(false);
        CString text = settings ? ExpandTextPlaceholders(settings->GetTitleText(), item, picture) : CString();
        if (link && text.IsEmpty() && link->GetType() == Hyperlink::TitleOnly)
            text = link->GetText();
        const bool isText = IsTextObject(item);
        // The part of the object that nothing above it covers.
        V2DPolyPolygon visible = own;
        if ((isText || link || !text.IsEmpty()) && !above.IsEmpty())
            V2DShapeMan::GpcPolygonClip(visible, above, visible, V2DShapeMan::Difference);
        // This item's text is written as HTML over the picture, so it gets no link areas here; its
        // anchor is still recorded.
        const bool htmlOver = item == object && m_bPictureWithoutText;

        if (link && !htmlOver && !visible.IsEmpty()) {
            const std::vector<std::vector<CPoint>> rings = RingsOf(visible);
            const bool whole = rings.size() == 1 && IsOutlineItsRectangle(rings.front(), picture);
            areas.AddArea(visible, link, text, std::make_unique<WebEditCommandHyperlink>(item), whole);
        }
        // Tests own and not visible, so an object covered by others keeps its anchor as a place to
        // jump to.
        if (!item->GetAnchorName().IsEmpty() && !own.IsEmpty()) {
            const CRect box = own.GetBBox();
            areas.AddAnchor(CPoint(box.left, box.top), item->GetAnchorName());
        }
        if (isText && !htmlOver && !visible.IsEmpty()) {
            if (!text.IsEmpty())
                areas.AddArea(visible, nullptr, text,
                              std::make_unique<WebEditCommandExportOptions>(item, kExportOptionsTextPage), false);
            // Links in the flattened text, each where its lines lie (text
            // along a path has no lines to place them by).
            HyperLinkVisitor links(m_pDocument, 1, false, true);
            const bool alongPath = dynamic_cast<PathTextObject*>(item) != nullptr;
            if (auto* table = dynamic_cast<TableObject*>(item))
                links.ClearAndVisitTable(table);
            else if (auto* art = dynamic_cast<ArtTextObject*>(item); art && !alongPath)
                links.ClearAndVisitArtText(art);
            else if (auto* frame = dynamic_cast<Frame*>(item))
                links.ClearAndVisitFrame(frame);
            for (TextLink& run : links.links) {
                if (!run.link || run.area.IsEmpty())
                    continue;
                V2DPolyPolygon shape;
                // Text in a cell is placed in its table first and then on the spread, so the
                // cell's transform must come before the object's.
                V2DLtGeneral placing = run.cell ? V2DLtGeneral(run.cell->GetTransform()) : V2DLtGeneral();
                placing += item->GetWorldTransform();
                for (const std::vector<CPoint>& ring : RingsOf(run.area)) {
                    std::vector<CPoint> points = ring;
                    placing.ApplyTo(points.data(), static_cast<int>(points.size()));
                    points.push_back(points.front());
                    shape.AddPolygon(points.data(), static_cast<int>(points.size()));
                }
                toPicture(shape);
                // Cut to the visible part, so a text link gets no area where something above
                // covers it, and none at all if nothing is left.
                V2DShapeMan::GpcPolygonClip(shape, visible, shape, V2DShapeMan::Intersection);
                if (shape.IsEmpty())
                    continue;
                CString name = run.link->GetString();
                name = ExpandTextPlaceholders(name, item, picture);
                areas.AddTextLinkArea(shape, run.link, name,
                                      std::make_unique<WebEditCommandStoryHyperlink>(
                                          item, run.start.GetLogPos(), run.end.GetLogPos()));
            }
        }
        // Done last, so that an item does not hide itself. Groups are left out, so a group's own
        // outline takes nothing from the items below it.
        if (!own.IsEmpty() && !dynamic_cast<GroupObject*>(item)) {
            if (above.IsEmpty())
                above = own;
            else
                V2DShapeMan::GpcPolygonClip(above, own, above, V2DShapeMan::Union);
        }
    }
}
