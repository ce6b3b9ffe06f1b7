/*
 * Turns what a text importer describes into document objects held in text by a GlyphObject. A
 * picture passes from path or bytes through the filter manager to a resource, then through
 * CreatePicture to a draw object, then through WrapObject to a sized, turned and anchored glyph; a
 * null at one stage passes down and comes out as null. Embedded objects, tables and frames are
 * answered with null, and FinishTable acts only on a glyph that already holds a table. Many of the
 * numbers come from the imported file, so counts, cell indexes and picture adjustments are clamped
 * or checked before use.
 */
#include "document/text/DNObjectFactory.h"

#include <algorithm>
#include <cmath>

#include "document/DornelDoc.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/EPSObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/pictures/SMetaFileObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/attributes/LineAtt.h"
#include "platform/gdi/CMargins.h"
#include "platform/table/CCell.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CHSLParams.h"
#include "platform/raster/CThresholdParams.h"

namespace {
// Rows and columns an imported table may ask for.
constexpr int kMaxImportedLines = 1000;
} // namespace

// The document is borrowed, not owned. A null one is accepted here and makes both picture methods
// return null.
DNObjectFactory::DNObjectFactory(DornelDoc* document) : m_pDocument(document)
{
}

DNObjectFactory::~DNObjectFactory() = default;

Story::CGlyph* DNObjectFactory::CreatePictureFromFile(const CString& path, const ImportedObject& description)
{
    IFilterManager* filters = ModelServices::GetFilterManager();
    if (!filters || !m_pDocument)
        return nullptr;
    // The result needs no check here: CreatePicture answers null for a null resource, and
    // WrapObject answers null for a null object.
    const Kernel::CPtr<VorelGDI::DocResource> resource =
        filters->ImportResource(path, m_pDocument->GetResourceManager(), true);
    return WrapObject(CreatePicture(resource.get(), description), description);
}

Story::CGlyph* DNObjectFactory::CreatePictureFromData(const QByteArray& data, const CString&,
                                                      const ImportedObject& description)
{
    IFilterManager* filters = ModelServices::GetFilterManager();
    if (!filters || !m_pDocument)
        return nullptr;
    const Kernel::CPtr<VorelGDI::DocResource> resource =
        filters->ImportResourceFromMemory(data, m_pDocument->GetResourceManager());
    return WrapObject(CreatePicture(resource.get(), description), description);
}

bool DNObjectFactory::CanBeInline(const DrawObject* object)
{
    if (!object)
        return false;
    // The animated picture is a web object's class, in a library above the
    // document's: known here by its name.
    static const CRuntimeClass* const animated = CRuntimeClass::FromName("AnimatedGIFObject");
    // The lookup above runs once, on the first call, and its result is kept, null included. The
    // class has to be registered by then to be recognised.
    if (animated && object->IsKindOf(animated))
        return true;
    // IsKindOf also accepts derived classes, so a subclass of a listed kind passes without being
    // named here.
    for (const CRuntimeClass* kind : {RUNTIME_CLASS(MetaFileObject), RUNTIME_CLASS(BitmapObject), RUNTIME_CLASS(EPSObject),
                                      RUNTIME_CLASS(SMetaFileObject), RUNTIME_CLASS(PolyCurveObject),
                                      RUNTIME_CLASS(QuickShape)})
        if (object->IsKindOf(kind))
            return true;
    return false;
}

// The object is used up on every path: a refused one is deleted here, an accepted one goes to the
// new glyph, so the caller must not touch it after a null. The angle is turned into whole
// hundredths with its sign reversed: 12.5 degrees gives a rotation of -1250.
Story::CGlyph* DNObjectFactory::WrapObject(DrawObject* object, const ImportedObject& description) const
{
    if (!object)
        return nullptr;
    if (!CanBeInline(object)) {
        delete object;
        return nullptr;
    }
    // Sizing comes before the turn, so that width and height apply to the upright object. The
    // width alone tells whether a size was given; the height is then used as it comes.
    if (description.width >= 1)
        object->FitToRect(CRect(0, 0, description.width, description.height), true);
    // The importer's degrees turn the other way from our hundredths.
    object->ApplyTransform(V2DLtGeneral(V2DLtRotate(int(std::lround(-100 * description.angle)))), 0);
    // The 2 and the 4 are the wrap style and the side to wrap to, the same for every imported
    // object.
    object->SetWrapOutlineRect(description.wrap, 2, 4);
    auto* glyph = new GlyphObject(object, m_pDocument);
    GlyphObjectSettings settings;
    settings.isFloating = description.floating;
    // An object that does not float keeps the default settings; the placement below is for
    // floating ones only.
    if (description.floating) {
        // Every wrapKind other than 5, the default 0 included, goes to the left.
        settings.hAlign = description.wrapKind == 5 ? AnchorAlign::InsideRight : AnchorAlign::InsideLeft;
        settings.hTextArea = AnchorArea::TextMargin;
        settings.isHKeepWithin = true;
        settings.isHOffsetRel = false;
        settings.hAbsOffset = 0;
        settings.hRelOffset = 0.0;
        settings.vAlign = AnchorAlign::OutsideAfter;
        settings.vTextArea = AnchorArea::Glyph;
        settings.isVKeepWithin = false;
        settings.isVOffsetRel = false;
        // The top wrap distance serves twice: as part of the wrap rectangle above and here as the
        // vertical offset.
        settings.vAbsOffset = description.wrap.top;
        settings.vRelOffset = 0.0;
        settings.Collision = CollisionRule::PackIntoLines;
    }
    glyph->SetSettings(settings);
    // The alignments go on after the settings, the first before the second. The flags tell a given
    // alignment of 0 from none given.
    if (description.hasFirstAlign)
        glyph->SetLegacyAlign(description.firstAlign);
    if (description.hasSecondAlign)
        glyph->SetLegacyAlign(description.secondAlign);
    return glyph;
}

// The resource's actual class decides which object is made. The new object belongs to the caller,
// which here hands it straight to WrapObject.
DrawObject* DNObjectFactory::CreatePicture(VorelGDI::DocResource* resource, const ImportedObject& description)
{
    if (!resource)
        return nullptr;
    // Set before the kind is known, so the name also lands on a resource that is refused below,
    // and an empty name is written too.
    resource->SetFileName(description.fileName);
    if (auto* bitmap = dynamic_cast<VorelGDI::BitmapResource*>(resource)) {
        auto* picture = new BitmapObject(bitmap);
        // The importer's values come from the file: each is kept to what its
        // adjustment takes.
        const auto held = [](int value, int limit) { return std::clamp(value, -limit, limit); };
        // The held helper keeps the sign: with a limit of 100, -130 becomes -100 and 40 stays 40.
        // The adjustments are collected in a fixed order: brightness and contrast, threshold, then
        // hue, saturation and lightness.
        CCompositeFilterParams adjustments;
        if (description.brightness != 0 || description.contrast != 0)
            adjustments.Add(new CBrightnessContrastParams(held(description.brightness, CBrightnessContrastParams::MaxValue),
                                                          held(description.contrast, CBrightnessContrastParams::MaxValue)));
        // The threshold has its own flag because level 0 is a valid level. Its range starts at 0,
        // so a negative level becomes 0 and is not mirrored as held would do.
        if (description.threshold)
            adjustments.Add(new CThresholdParams(std::clamp(description.thresholdLevel, 0, CThresholdParams::MaxLevel)));
        // One flag is enough to add the adjustment. A component without its flag counts as 0,
        // whatever value the description carries.
        if (description.hasHue || description.hasSaturation || description.hasLightness)
            adjustments.Add(
                new CHSLParams(description.hasHue ? held(description.hue, CHSLParams::MaxHue) : 0,
                               description.hasSaturation ? held(description.saturation, CHSLParams::MaxAmount) : 0,
                               description.hasLightness ? held(description.lightness, CHSLParams::MaxAmount) : 0));
        // Without any adjustment the picture's filter parameters are left untouched.
        if (adjustments.GetCount() > 0)
            picture->SetFilterParams(&adjustments, nullptr, false);
        return picture;
    }
    if (auto* metafile = dynamic_cast<VorelGDI::MetafileResource*>(resource))
        return new MetaFileObject(metafile);
    if (auto* own = dynamic_cast<VorelGDI::SMetaFileResource*>(resource))
        return new SMetaFileObject(own);
    return nullptr;
}

Story::CGlyph* DNObjectFactory::CreateOleFromFile(const CString&)
{
    return nullptr;
}

Story::CGlyph* DNObjectFactory::CreateOleFromData(const QByteArray&, const CString&)
{
    return nullptr;
}

// The copy shares the document pointer and is a plain DNObjectFactory: a derived class has to
// override this to keep its own behaviour in the clone.
std::unique_ptr<DNObjectFactory> DNObjectFactory::Clone() const
{
    return std::make_unique<DNObjectFactory>(m_pDocument);
}

LineAtt* DNObjectFactory::CreateLineAtt(int width, int, bool hasColour, DWORD colour, bool visible)
{
    // Width and colour play no part when the outline is hidden.
    if (!visible) {
        const VorelGDI::CLineStyleNone noLine;
        const VorelGDI::CFillNone noFill;
        return new LineAtt(&noLine, &noFill, 0, 0, 0, 0, 0);
    }
    const VorelGDI::CLineStyleSolid line(width);
    const VorelGDI::CFillSolid fill(hasColour ? colour : 0, CString(), 255);
    return new LineAtt(&line, &fill, 0, 0, 0, 0, 0);
}

Story::CGlyph* DNObjectFactory::CreateTable(const ImportedTable& description,
                                            std::vector<Story::CStory*>& cellStories)
{
    cellStories.clear();
    // The unique_ptr owns the table throughout, so returning deletes it together with its cells.
    auto table = std::make_unique<TableObject>();
    if (description.width >= 1)
        table->FitToRect(CRect(0, 0, description.width, description.height), true);
    // Out-of-range counts are brought into range, not refused: 0 columns become 1 and 5000 become
    // 1000. This bounds the number of cells one description can ask for.
    const int columns = std::clamp(description.columns, 1, kMaxImportedLines);
    const int rows = std::clamp(description.rows, 1, kMaxImportedLines);
    // InitTable takes rows before columns, whereas GetCell takes the column first.
    table->InitTable(m_pDocument, rows, columns, false);
    CTableProxy& grid = *table->GetTable();
    // Widths beyond the last column are ignored, columns without one keep what they have, and a
    // width of 0 or less becomes 1.
    for (int i = 0; i < int(description.columnWidths.size()) && i < grid.GetColumnCount(); ++i)
        grid.SetColWidth(i, std::max(description.columnWidths[size_t(i)], 1));
    // Row by row, so the story of cell (x, y) stands at y * columns + x, the same numbering
    // FinishTable uses for its cell indexes.
    for (int y = 0; y < grid.GetRowCount(); ++y)
        for (int x = 0; x < grid.GetColumnCount(); ++x)
            cellStories.push_back(grid.GetCell(x, y)->GetStory());
    // Tables may not stand inside text: the table goes, and with it the
    // stories just listed.
    cellStories.clear();
    return nullptr;
}

void DNObjectFactory::FinishTable(const ImportedTable& description, Story::CGlyph* glyph)
{
    // A null glyph is allowed: the cast gives null and the method ends without a change.
    auto* holder = dynamic_cast<GlyphObject*>(glyph);
    auto* table = holder ? dynamic_cast<TableObject*>(holder->GetDrawObject()) : nullptr;
    if (!table)
        return;
    CTableProxy& grid = *table->GetTable();
    const CRect& m = description.margins;
    if (!m.IsRectEmpty())
        table->SetMargins(VorelGDI::CMargins(m.left, m.top, m.right, m.bottom), true);
    for (const CRect& merge : description.merges)
        grid.SetRangeBreaks(Table::CRange(merge.left, merge.top, merge.right, merge.bottom), true);
    const int columns = grid.GetColumnCount();
    // Fitting to content needs the flag and a width count that differs from the grid. Three widths
    // for three columns are left alone; two widths for three columns cause all three to be
    // refitted, the two given ones included.
    if (columns != int(description.columnWidths.size()) && description.autoColumnWidths)
        for (int x = 0; x < columns; ++x) {
            int widest = 0;
            for (int y = 0; y < grid.GetRowCount(); ++y)
                widest = std::max(widest, grid.GetCell(x, y)->GetMinCellWidth());
            // A column whose cells ask for no width keeps its present one.
            if (widest > 0)
                grid.SetColWidth(x, widest);
        }
    // Heights come after merges and column widths, so GetMinRowHeight is asked about the final
    // columns. Surplus entries are ignored, and rows without an entry keep their height.
    for (int y = 0; y < int(description.rowHeights.size()) && y < grid.GetRowCount(); ++y) {
        const int height = description.rowHeights[size_t(y)];
        grid.SetRowHeight(y, height > 0 ? height : std::max(grid.GetMinRowHeight(y), 1));
    }
    // Turns a row-by-row index into a cell. With 4 columns and 2 rows, index 6 is column 2 of row
    // 1, while index 8 would be row 2 and gives null. The test for columns must stay ahead of the
    // division.
    auto cellAt = [&](int index) -> Table::CCell* {
        if (index < 0 || columns <= 0 || index / columns >= grid.GetRowCount())
            return nullptr;
        return grid.GetCell(index % columns, index / columns);
    };
    // An index outside the grid is skipped without ending the loop, so the remaining fills still
    // apply.
    for (const auto& [index, colour] : description.fills)
        if (Table::CCell* cell = cellAt(index)) {
            const VorelGDI::CFillSolid fill(colour, CString(), 255);
            cell->SetBrushFill(&fill);
        }
    // Records 1 to 4 are the left, right, top and bottom borders.
    constexpr int kSides[4] = {0, 3, 1, 2};
    for (const auto& [index, records] : description.borders) {
        Table::CCell* cell = cellAt(index);
        if (!cell)
            continue;
        for (int i = 0; i < 4; ++i) {
            const ImportedTable::Border& record = records[size_t(i)];
            // Kind 0 is skipped as well: it leaves the cell's border as it is and does not clear
            // it.
            if (record.kind != 1 && record.kind != 7)
                continue;
            // The graphics layer has no numbered line styles: kind 7 draws
            // solid too.
            const VorelGDI::CLineStyleSolid line(record.width);
            const VorelGDI::CFillSolid fill(record.colour, CString(), 255);
            // The cell counts its borders left, top, bottom, right, so the right record, i = 1,
            // goes to side 3 and the top record, i = 2, to side 1.
            Table::CCellBorder& border = cell->GetBorder(kSides[i]);
            border.SetLineStyle(&line);
            border.SetWidth(record.width);
            border.SetPenFill(&fill);
        }
    }
    // The object's size is read back from the grid only after every width, height and border is
    // set. Recomposing, redrawing and the wrap outline follow, since they depend on that size.
    const CRect box = grid.GetBBox();
    table->SetSize(CSize(box.Width(), box.Height()));
    table->Recompose();
    table->InvalidateBounds(DrawObject::InvalidateDelay);
    table->RecalcWrapOutline();
}

Story::CGlyph* DNObjectFactory::CreateFrame(Story::CStory*& story)
{
    // Cleared so that the caller does not go on with an old story after the null.
    story = nullptr;
    return nullptr;
}
