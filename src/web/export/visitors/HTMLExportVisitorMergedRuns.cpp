// Merged runs: the optimiser's runs written as pictures, and the link
// areas that keep what the flattened objects linked to.

#include "web/export/visitors/HTMLExportVisitor.h"

#include <QScopeGuard>

#include <functional>

#include <algorithm>
#include <utility>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/HyperLinkVisitor.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/pathtext/PathTextBBox.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/visitors/GlyphAnchorLayoutVisitor.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebEditCommandExportOptions.h"
#include "model/webinfo/WebEditCommandHyperlink.h"
#include "model/webinfo/WebEditCommandStoryHyperlink.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DShapeMan.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "web/export/ExportUnits.h"
#include "web/export/visitors/GlyphObjectListVisitor.h"
#include "web/export/HTMLExport.h"
#include "web/export/visitors/HTMLExportHitTestVisitor.h"
#include "web/export/visitors/HTMLExportOptimiseVisitor.h"
#include "web/export/visitors/HTMLExportTableVisitor.h"
#include "web/export/LinkAreaList.h"
#include "web/export/checks/ObjectOverlaps.h"
#include "web/export/OptimObjectList.h"
#include "web/export/PictureDecisions.h"

namespace {

constexpr int kExportOptionsTextPage = 8;
// Turns picture pixels into page units: a picture starting at pixel 100 begins 75000 units right
// of the page's left edge. The way back goes through UnitsToPixels, so the two scales have to
// agree.
constexpr LONG kUnitsPerPixel = 750;

// A null object gives false, because the cast of a null pointer is null. A true result is what
// makes the later static casts to TextObject valid.
bool IsTextObject(const DrawObject* object)
{
    return dynamic_cast<const TextObject*>(object) != nullptr;
}

// The rings of a polygon set, each as its points.
std::vector<std::vector<CPoint>> RingsOf(const V2DPolyPolygon& polygons)
{
    std::vector<std::vector<CPoint>> rings;
    std::size_t at = 0;
    // The set keeps its points in one flat list, and the counts say where each ring ends. Counts
    // of 4 and 3 give points 0 to 3 and then points 4 to 6.
    for (int count : polygons.GetCounts()) {
        rings.emplace_back(polygons.GetPoints().begin() + at, polygons.GetPoints().begin() + at + count);
        at += count;
    }
    return rings;
}

// Rings in a text object's own space (or a cell's) placed onto page units.
V2DPolyPolygon PlaceRings(const V2DPolyPolygon& local, const V2DLtGeneral& placing)
{
    V2DPolyPolygon placed;
    for (const std::vector<CPoint>& ring : RingsOf(local)) {
        std::vector<CPoint> points = ring;
        // An empty ring has no first point to repeat below, so it is dropped.
        if (points.empty())
            continue;
        placing.ApplyTo(points.data(), static_cast<int>(points.size()));
        // Closes the ring by repeating its first point, already transformed: four corners go out
        // as five points.
        points.push_back(points.front());
        placed.AddPolygon(points.data(), static_cast<int>(points.size()));
    }
    return placed;
}

V2DPolyPolygon RectRing(const CRect& rect)
{
    V2DPolyPolygon ring;
    const POINT corners[4] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom},
                              {rect.left, rect.bottom}};
    ring.AddPolygon(corners, 4);
    return ring;
}

// The union of every ring of the set.
V2DPolyPolygon UnionOfRings(const V2DPolyPolygon& rings)
{
    // Rings go in one at a time, so overlapping boxes end as one outline while boxes that lie
    // apart stay separate rings. A set without rings gives an empty result, which the path text
    // code tests for.
    V2DPolyPolygon merged;
    for (const std::vector<CPoint>& ring : RingsOf(rings)) {
        V2DPolyPolygon one;
        one.AddPolygon(ring.data(), static_cast<int>(ring.size()));
        if (merged.IsEmpty())
            merged = one;
        else
            V2DShapeMan::GpcPolygonClip(merged, one, merged, V2DShapeMan::Union);
    }
    return merged;
}

} // namespace

// What a text object drawn into a picture adds to its map: the areas of
// its links, the titles of pictures placed in it and its anchors, each
// where its text lies.
struct HTMLExportVisitor::FlattenedText
{
    // Apart from item, the members are references, several of them to locals of CollectLinkAreas,
    // so a FlattenedText must not outlive the loop pass that builds it. It is filled from a brace
    // list, so the order of the members here has to match the order there.
    HTMLExportVisitor& visitor;
    LinkAreaList& areas;
    TextObject* item;
    // In picture pixels, already clipped to the picture and with everything drawn above the text
    // cut away.
    const V2DPolyPolygon& visible;
    // Page units onto picture pixels, clipped to the picture.
    const std::function<void(V2DPolyPolygon&)>& toPicture;
    const CRect& pageRect;
    const CRect& picture;

    // The top-left of the box of rings placed on the page, in picture
    // pixels (unclipped: an anchor is a point).
    CPoint AnchorPoint(const V2DPolyPolygon& placed) const
    {
        // If the box starts at page pixel 55 and the picture at pixel 40, the anchor's x is 15.
        // Text that begins left of or above the picture gives negative values.
        const CRect box = placed.GetBBox();
        return CPoint(UnitsToPixels(box.left - pageRect.left) - picture.left,
                      UnitsToPixels(box.top - pageRect.top) - picture.top);
    }

    void AddLinkArea(V2DPolyPolygon shape, const TextLink& run) const
    {
        // The shape arrives in page units and visible is in picture pixels, so the conversion must
        // come before the intersection. The shape is a copy, so the caller's rings stay as they
        // were.
        toPicture(shape);
        V2DShapeMan::GpcPolygonClip(shape, visible, shape, V2DShapeMan::Intersection);
        if (shape.IsEmpty())
            return;
        const CString name = visitor.ExpandTextPlaceholders(run.link->GetString(), item, picture);
        areas.AddTextLinkArea(shape, run.link, name,
                              std::make_unique<WebEditCommandStoryHyperlink>(item, run.start.GetLogPos(),
                                                                             run.end.GetLogPos()));
    }

    void AddTitleArea(V2DPolyPolygon shape, DrawObject* object, const CString& title) const
    {
        toPicture(shape);
        V2DShapeMan::GpcPolygonClip(shape, visible, shape, V2DShapeMan::Intersection);
        // The area has no link, only the title, and its command is made for the placed object
        // rather than for the text around it. The unique_ptr takes over the command that
        // MakeExportOptionsAction returns.
        if (!shape.IsEmpty())
            areas.AddArea(shape, nullptr, title,
                          std::unique_ptr<WebEditCommand>(visitor.MakeExportOptionsAction(object)), false);
    }

    CString TitleOf(DrawObject* object) const
    {
        // A null object is allowed and gives an empty title, which callers use to pass over
        // locations that have no glyph.
        const WebExportInfo* settings = object ? object->GetWebExportInfo(false) : nullptr;
        return settings && !settings->GetTitleText().IsEmpty()
                   ? visitor.ExpandTextPlaceholders(settings->GetTitleText(), object, picture)
                   : CString();
    }

    // Frames, artistic text and tables: links by their lines, pictures
    // placed in the text where they stand, anchors by their glyphs.
    void AddLaidOutAreas() const
    {
        HyperLinkVisitor links(visitor.m_pDocument, 1, false, true);
        // The three kinds are visited by different calls, and a text object of another kind visits
        // no links here. Placed pictures and anchors are still gathered below.
        if (auto* table = dynamic_cast<TableObject*>(item))
            links.ClearAndVisitTable(table);
        else if (auto* art = dynamic_cast<ArtTextObject*>(item))
            links.ClearAndVisitArtText(art);
        else if (auto* frame = dynamic_cast<Frame*>(item))
            links.ClearAndVisitFrame(frame);
        for (const TextLink& run : links.links)
            if (run.link && !run.area.IsEmpty())
                AddLinkArea(PlaceRings(run.area, Placing(run.cell)), run);

        GlyphObjectListVisitor placed;
        placed.VisitTextObject(item);
        for (const ObjectLocation& location : placed.GetLocations()) {
            DrawObject* object = location.GetGlyph() ? location.GetDrawObject() : nullptr;
            const CString title = TitleOf(object);
            if (title.IsEmpty())
                continue;
            V2DPolyPolygon outline;
            // This outline is already in page units, so unlike the link areas it is not put
            // through Placing.
            GetOutlinePolygon(object, outline);
            AddTitleArea(outline, object, title);
        }

        GlyphAnchorLayoutVisitor anchors;
        anchors.VisitTextObject(item);
        // Anchor boxes are relative to the cell or the text object and need Placing first. They
        // are not tested against visible, so an anchor under another object is still added.
        for (const GlyphAnchorLayoutVisitor::Anchor& anchor : anchors.Anchors)
            areas.AddAnchor(AnchorPoint(PlaceRings(RectRing(anchor.Rect), Placing(anchor.Cell))),
                            anchor.Glyph->GetAnchorName());
    }

    // Text along a path: each link, placed picture and anchor measured
    // along the curve its layout follows.
    void AddPathTextAreas(PathTextObject& path) const
    {
        const V2DLtGeneral placing = path.GetWorldTransform();
        HyperLinkVisitor links(visitor.m_pDocument, 1, false, false);
        links.ClearAndVisitPathText(&path);
        for (const TextLink& run : links.links) {
            // Without a layout the link's story positions cannot be mapped onto the curve.
            if (!run.link || !run.layout)
                continue;
            // The link is stored as story positions, but the measuring works on layout positions,
            // so both ends are mapped through the layout that holds the run.
            const Story::CLayRange range(run.layout->MapToLayout(run.start.GetLogPos()),
                                         run.layout->MapToLayout(run.end.GetLogPos()));
            PathTextBBox measure(&path, &range, true);
            measure.MeasureRange(range);
            // The measuring can return several areas for one link. They are joined so that
            // overlapping pieces make one shape before it is placed and clipped.
            const V2DPolyPolygon shape = UnionOfRings(measure.GetAreas());
            if (!shape.IsEmpty())
                AddLinkArea(PlaceRings(shape, placing), run);
        }

        GlyphObjectListVisitor placed;
        placed.VisitTextObject(&path);
        for (const ObjectLocation& location : placed.GetLocations()) {
            DrawObject* object = location.GetGlyph() ? location.GetDrawObject() : nullptr;
            const CString title = TitleOf(object);
            CRect box;
            // The title is tested first, so untitled pictures are never measured. The measured box
            // is in the path object's own space, which is why it is placed here while the outline
            // in AddLaidOutAreas is not.
            if (!title.IsEmpty() && MeasureGlyph(path, location.GetTextPosition(), false, box))
                AddTitleArea(PlaceRings(RectRing(box), placing), object, title);
        }

        GlyphAnchorVisitor anchors;
        // Stories are numbered from 0, and the first null ends the loop.
        for (int s = 0; Story::CStory* story = path.GetStory(s); ++s)
            anchors.VisitStory(*story);
        for (const GlyphAnchorVisitor::Anchor& anchor : anchors.Anchors) {
            // An anchor draws nothing: where it has no box of its own, the
            // glyph after it shows where it stands.
            CRect box;
            const Story::CLogPos& at = anchor.Position;
            // The order matters: the glyph after the anchor is measured only if the anchor itself
            // gives no box. An anchor at glyph 5 then takes the box of glyph 6, and if neither has
            // one the anchor is left out.
            if (anchor.Glyph &&
                (MeasureGlyph(path, at, true, box) ||
                 MeasureGlyph(path, Story::CLogPos(at.GetStory(), at.GetIPara(), at.GetIGlyph() + 1), false, box)))
                areas.AddAnchor(AnchorPoint(PlaceRings(RectRing(box), placing)), anchor.Glyph->GetAnchorName());
        }
    }

    // The box the glyph at the position takes on its curve, in the
    // object's space; false when it is not laid out.
    static bool MeasureGlyph(PathTextObject& path, const Story::CLogPos& at, bool linksOnly, CRect& box)
    {
        // Tries the curves in order and takes the first that yields a box. Curves without a
        // layout, or whose layout belongs to another story, are passed over.
        for (int i = 0; i < path.GetCurveCount(); ++i) {
            Story::CLayout* layout = path.GetLayout(i);
            if (!layout || layout->GetStory() != at.GetStory())
                continue;
            const Story::CLayPos from = layout->MapToLayout(at);
            if (!from.HasPosition())
                continue;
            // The range covers just one glyph: for glyph 5 it runs from position 5 to position 6
            // of the same paragraph.
            const Story::CLayPos to = layout->MapToLayout(
                Story::CLogPos(at.GetStory(), at.GetIPara(), at.GetIGlyph() + 1));
            const Story::CLayRange range(from, to);
            PathTextBBox measure(&path, &range, linksOnly);
            measure.MeasureRange(range);
            if (measure.GetRects().empty())
                continue;
            // Starting from the first rectangle discards whatever the caller had in box.
            // Rectangles (0,0,10,10) and (8,0,20,12) give (0,0,20,12). When the function returns
            // false, box is left untouched.
            box = measure.GetRects().front();
            for (const CRect& rect : measure.GetRects())
                box |= rect;
            return true;
        }
        return false;
    }

    V2DLtGeneral Placing(const Table::CCell* cell) const
    {
        // The cell's transform comes first and the object's world transform is added after it,
        // since cell coordinates are relative to the table. The order cannot be swapped once the
        // object is rotated or scaled. Without a cell only the object's transform counts.
        V2DLtGeneral placing = cell ? V2DLtGeneral(cell->GetTransform()) : V2DLtGeneral();
        placing += item->GetWorldTransform();
        return placing;
    }
};

namespace {

} // namespace

bool HTMLExportVisitor::IsOptimisingWalk() const
{
    // Both VisitSpread and WalkSubtree ask this, so they switch to merged runs under the same
    // conditions. An inline writer takes the ordinary walk whatever the optimisation setting.
    return (m_nOptimisation == GroupOptimised || m_nOptimisation == GroupSingleGraphic) && !IsInlineWriter();
}

int HTMLExportVisitor::VisitSpread(Spread* spread)
{
    // Reset before the branch, so each spread starts with the flag cleared on either path.
    m_bMapScriptWritten = false;
    if (!IsOptimisingWalk())
        return Visitor::VisitSpread(spread);
    // The optimiser first gathers the whole spread into runs, and nothing is written from them
    // until WriteMergedRuns. It must stay alive until then, because the runs are read from it.
    HTMLExportOptimiseVisitor optimiser(this, m_nOptimisation == GroupSingleGraphic);
    const int result = optimiser.RunSpread(spread);
    WriteMergedRuns(optimiser);
    return result;
}

int HTMLExportVisitor::WalkSubtree(Tree* node)
{
    if (!IsOptimisingWalk())
        return Visitor::WalkSubtree(node);
    // A subtree gets an optimiser of its own, so its runs hold only what this walk gathered.
    HTMLExportOptimiseVisitor optimiser(this, m_nOptimisation == GroupSingleGraphic);
    const int result = optimiser.RunSubtree(node);
    WriteMergedRuns(optimiser);
    return result;
}

void HTMLExportVisitor::WriteMergedRuns(const HTMLExportOptimiseVisitor& optimiser)
{
    for (const auto& run : optimiser.GetRuns()) {
        // An empty run has no last object to write under.
        if (run->IsEmpty())
            continue;
        EnsureDrawingLock();
        DrawObject* top = run->GetLast();
        // A single object needs no merging. A group is still written as one picture, with its
        // comment, code, picture and end in that order, while any other object goes through its
        // normal Accept.
        if (run->GetCount() == 1) {
            if (dynamic_cast<GroupObject*>(top)) {
                WriteObjectComment(DrawObjectAnnotations::Of(top));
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
        // Testing for a text object first also makes the static cast further down valid.
        const bool textOver = IsTextObject(top) && CanWriteTextAsHtml(top, true, false);
        // The pointer refers to a local vector, so it must be cleared before that vector goes.
        // CollectLinkAreas reads it to tell which groups belong to the run.
        m_pMergeRun = &objects;
        m_bPictureWithoutText = textOver;
        {
            // Clears the pointer at the end of this inner block, on an exception too, so the HTML
            // text below is written with no run set.
            const auto restore = qScopeGuard([this] { m_pMergeRun = nullptr; });
            const QUuid format = run->IsJpeg() ? VorelGDI::CLtBitmap::JpegContainerFormat : QUuid();
            // The picture covers the rectangle of the whole run, not just that of its top object.
            const CRect rect = run->GetRect();
            WritePicture(top, format, 0, &rect);
        }
        // The text's columns know from the flag that its picture has its id.
        const auto restore = qScopeGuard([this] { m_bPictureWithoutText = false; });
        if (textOver) {
            auto* text = static_cast<TextObject*>(top);
            auto* table = dynamic_cast<TableObject*>(top);
            // A table with no proxy falls through to the column writer, like other text.
            if (CTableProxy* cells = table ? table->GetTable() : nullptr)
                HTMLExportTableVisitor(*this, *table).VisitTable(*cells);
            else
                WriteTextColumns(text);
        }
        // One picture stands for the whole run, but every object in it is ended: a run of three
        // makes three calls.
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
    // The hit test covers the whole spread, master layers included, so it can also find objects
    // that lie above the picture's own object. They are removed below.
    HTMLExportHitTestVisitor visitor(nullptr, documentRect, HTMLExportHitTestVisitor::CountHotSpots, false);
    visitor.WalkSpreadLayersWithMasters(page);
    std::vector<DrawObject*> drawn = visitor.GetHits();
    // The top first, from the picture's object down.
    std::reverse(drawn.begin(), drawn.end());
    // With hits A, B, C, D from the bottom up and C as the picture's object, the reversed list is
    // D, C, B, A and the erase leaves C, B, A. If the object was not hit at all, it is put in
    // front and nothing is removed.
    const auto from = std::find(drawn.begin(), drawn.end(), object);
    if (from == drawn.end())
        drawn.insert(drawn.begin(), object);
    else
        drawn.erase(drawn.begin(), from);

    // Outlines are clipped only where something gives an area or an
    // anchor: most pictures show nothing that links, and this runs under
    // the drawing lock that every page writer waits for.
    const auto givesArea = [this](DrawObject* item) {
        // Climbs through the parent groups because an object inside a linked group gives an area
        // even with no link of its own.
        for (DrawObject* owner = item; owner; owner = owner->GetParentGroup())
            if (GetWrittenLink(owner))
                return true;
        // Any text object counts, whatever its settings, since its links, placed pictures and
        // anchors are only found by visiting its contents.
        const WebExportInfo* settings = item->GetWebExportInfo(false);
        return (settings && !settings->GetTitleText().IsEmpty()) || !item->GetAnchorName().IsEmpty() ||
               IsTextObject(item);
    };
    if (std::none_of(drawn.begin(), drawn.end(), givesArea))
        return;

    V2DPolyPolygon clip;
    const POINT corners[4] = {{0, 0}, {picture.Width(), 0}, {picture.Width(), picture.Height()}, {0, picture.Height()}};
    clip.AddPolygon(corners, 4);
    // Spread units onto picture pixels.
    const std::function<void(V2DPolyPolygon&)> toPicture = [&](V2DPolyPolygon& polygons) {
        CPoint* points = polygons.GetPointData();
        for (int i = 0; i < polygons.GetTotalPointCount(); ++i) {
            points[i].x = UnitsToPixels(points[i].x - pageRect.left) - picture.left;
            points[i].y = UnitsToPixels(points[i].y - pageRect.top) - picture.top;
        }
        // Clipping comes after the conversion because clip is in picture pixels with its origin at
        // the picture's top left. A shape wholly outside the picture ends up empty, which the
        // callers test for.
        V2DShapeMan::GpcPolygonClip(polygons, clip, polygons, V2DShapeMan::Intersection);
    };

    // Outside a merged run the pointer is null and no group counts as part of one.
    const auto inRun = [this](DrawObject* group) {
        return m_pMergeRun && std::find(m_pMergeRun->begin(), m_pMergeRun->end(), group) != m_pMergeRun->end();
    };
    // The joined outlines, in picture pixels, of the objects already handled. The list runs from
    // the top down, so this is what covers the next object.
    V2DPolyPolygon above;
    for (DrawObject* item : drawn) {
        V2DPolyPolygon own;
        GetOutlinePolygon(item, own);
        toPicture(own);

        const Hyperlink* link = GetWrittenLink(item);
        const DrawObject* linkOwner = item;
        // The object's own link wins over those of its groups. The climb does not stop at the
        // first linked group, so with links on an inner and an outer group the outer one is used.
        // Groups that are part of the merged run are skipped.
        if (!link)
            for (DrawObject* group = item->GetParentGroup(); group; group = group->GetParentGroup())
                if (!inRun(group) && group->GetHyperlink()) {
                    link = group->GetHyperlink();
                    linkOwner = group;
                }
        // This comes after the climb on purpose of order: an object whose own link is of type
        // NoLink has already kept its groups' links from being taken, and only now ends up with
        // none.
        if (link && link->GetType() == Hyperlink::NoLink)
            link = nullptr;
        const WebExportInfo* settings = item->GetWebExportInfo(false);
        CString text = settings ? ExpandTextPlaceholders(settings->GetTitleText(), item, picture) : CString();
        if (link && text.IsEmpty() && link->GetType() == Hyperlink::TitleOnly)
            text = link->GetText();
        const bool isText = IsTextObject(item);
        // The part of the object that nothing above it covers.
        V2DPolyPolygon visible = own;
        // Skipped when no area would use the result or nothing lies above. If own spans x 0 to 100
        // and a higher object covers 60 to 100, visible is left with 0 to 60.
        if ((isText || link || !text.IsEmpty()) && !above.IsEmpty())
            V2DShapeMan::GpcPolygonClip(visible, above, visible, V2DShapeMan::Difference);
        // True for the picture's object when its text is written as HTML over the picture. Its
        // link, title and text areas are then left out of the map, but its anchor is kept and its
        // outline still covers what lies below.
        const bool htmlOver = item == object && m_bPictureWithoutText;

        if (link && !htmlOver && !visible.IsEmpty()) {
            const std::vector<std::vector<CPoint>> rings = RingsOf(visible);
            // A shape cut into several rings can never count as whole. The ring list has a front
            // here because visible was found not to be empty.
            const bool whole = rings.size() == 1 && IsOutlineItsRectangle(rings.front(), picture);
            areas.AddArea(visible, link, text, std::make_unique<WebEditCommandHyperlink>(item), whole, linkOwner);
        }
        // Uses own rather than visible, so an object that is completely covered still keeps its
        // anchor. One that lies outside the picture has an empty outline and gets none.
        if (!item->GetAnchorName().IsEmpty() && !own.IsEmpty()) {
            const CRect box = own.GetBBox();
            areas.AddAnchor(CPoint(box.left, box.top), item->GetAnchorName());
        }
        if (isText && !htmlOver && !visible.IsEmpty()) {
            if (!text.IsEmpty())
                areas.AddArea(visible, nullptr, text,
                              std::make_unique<WebEditCommandExportOptions>(item, kExportOptionsTextPage), false);
            const FlattenedText flattened{*this, areas, static_cast<TextObject*>(item), visible, toPicture,
                                          pageRect, picture};
            if (auto* path = dynamic_cast<PathTextObject*>(item))
                flattened.AddPathTextAreas(*path);
            else
                flattened.AddLaidOutAreas();
        }
        // Added only after visible is worked out, or the object would hide itself. Groups are left
        // out, so their members cover lower objects only by their own outlines.
        if (!own.IsEmpty() && !dynamic_cast<GroupObject*>(item)) {
            if (above.IsEmpty())
                above = own;
            else
                V2DShapeMan::GpcPolygonClip(above, own, above, V2DShapeMan::Union);
        }
    }
}
