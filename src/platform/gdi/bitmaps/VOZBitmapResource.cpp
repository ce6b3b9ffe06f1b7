/*
 * Cuts a bitmap resource's picture into a grid of tiles on demand. The grid comes in through
 * CreateFromBitmap, assignment or loading, and these end in TakeGrid, which checks it against the
 * picture's size and forgets the old tiles. HasTiles and GetTile go through UpdateTiles, which
 * cuts again only when the displayed bitmap differs from m_tilesSource. The setters used in
 * loading store a count unchecked, so TakeGrid has to follow them once the base has read the
 * picture.
 */
#include "platform/gdi/bitmaps/VOZBitmapResource.h"

#include <limits>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PaintRows.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(VOZBitmapResource, BitmapResource, 1)

namespace {

constexpr int kSchema = 0;

struct Span
{
    int offset;
    int length;
};

// Column (or row) index of count over total pixels: equal parts, the middle
// one taking the remainder.
Span CutSpan(int total, int count, int index)
{
    // Ten pixels in three parts give part 3 and remainder 1, so the spans start at 0, 3 and 7 with
    // lengths 3, 4 and 3. With an even count the later of the two central parts is the wide one:
    // ten in four gives 2, 2, 4, 2.
    const int part = total / count;
    const int remainder = total % count;
    const int middle = count / 2;
    return {index * part + (index > middle ? remainder : 0), part + (index == middle ? remainder : 0)};
}

bool CanCut(const CLtBitmap* bitmap, int columns, int rows)
{
    // A count no larger than the picture's side leaves each part at least one pixel, and positive
    // counts keep CutSpan from dividing by zero.
    return bitmap && bitmap->IsValid() && columns > 0 && rows > 0 && columns <= bitmap->GetWidth() &&
           rows <= bitmap->GetHeight();
}

} // namespace

VOZBitmapResource::VOZBitmapResource(CGDIResourceManager* manager)
    : BitmapResource(manager)
{
}

// The tiles are not copied; the copy cuts its own when first asked.
VOZBitmapResource::VOZBitmapResource(const VOZBitmapResource& other)
    : BitmapResource(other)
    , m_nColumns(other.m_nColumns)
    , m_nRows(other.m_nRows)
{
}

VOZBitmapResource::~VOZBitmapResource() = default;

VOZBitmapResource& VOZBitmapResource::operator=(const DocResource& other)
{
    // The picture goes first, because TakeGrid measures the grid against it.
    BitmapResource::operator=(other);
    if (const auto* tiled = dynamic_cast<const VOZBitmapResource*>(&other); tiled && tiled != this) {
        TakeGrid(tiled->m_nColumns, tiled->m_nRows);
    }
    return *this;
}

DocResource* VOZBitmapResource::Clone() const
{
    return new VOZBitmapResource(*this);
}

bool VOZBitmapResource::operator==(const DocResource& other) const
{
    if (!BitmapResource::operator==(other))
        return false;
    // The base compared the run-time classes.
    const auto& tiled = static_cast<const VOZBitmapResource&>(other);
    return m_nColumns == tiled.m_nColumns && m_nRows == tiled.m_nRows;
}

bool VOZBitmapResource::IsValidGrid(int columns, int rows, const CSize& size)
{
    // No grid at all is valid, but a zero side beside a non-zero one is not.
    if (columns == 0 && rows == 0)
        return true;
    return columns > 0 && rows > 0 && columns <= MaxGridSide && rows <= MaxGridSide && columns <= size.cx &&
           rows <= size.cy;
}

bool VOZBitmapResource::CreateFromBitmap(Kernel::CPtr<CBitmap> bitmap, int columns, int rows)
{
    const auto* pixels = dynamic_cast<const CLtBitmap*>(bitmap.get());
    // IsValidGrid accepts 0 x 0, so a zero column count is turned away here. Nothing in the
    // resource changes until these checks pass.
    if (!pixels || !pixels->IsValid() || columns == 0 ||
        !IsValidGrid(columns, rows, CSize(pixels->GetWidth(), pixels->GetHeight())))
        return false;
    Attach(std::move(bitmap), false);
    TakeGrid(columns, rows);
    return true;
}

void VOZBitmapResource::ForgetTiles()
{
    m_tiles.clear();
    m_tilesSource = nullptr;
}

void VOZBitmapResource::SetTileColumns(int columns)
{
    ForgetTiles();
    m_nColumns = columns;
}

void VOZBitmapResource::SetTileRows(int rows)
{
    ForgetTiles();
    m_nRows = rows;
}

bool VOZBitmapResource::TakeGrid(int columns, int rows)
{
    ForgetTiles();
    const bool valid = IsValidGrid(columns, rows, GetOriginalSize());
    m_nColumns = valid ? columns : 0;
    m_nRows = valid ? rows : 0;
    return valid;
}

void VOZBitmapResource::UpdateTiles()
{
    // Only a decoded picture is cut: asking for tiles never decodes.
    const Kernel::CPtr<CBitmap> full = GetBitmap(false);
    // GetDisplayBitmap decodes when needed, so it is asked only when the full picture is already
    // there.
    const Kernel::CPtr<CBitmap> shown = full ? GetDisplayBitmap() : nullptr;
    // Every change of the grid or the picture forgets the source.
    if (shown == m_tilesSource)
        return;
    m_tiles.clear();
    // Remembered before the cut is tried, so a picture that cannot be cut is not tried again on
    // each call.
    m_tilesSource = shown;
    const CLtBitmap* source = dynamic_cast<const CLtBitmap*>(shown.get());
    // A level too small for the grid gives way to the full picture.
    if (!CanCut(source, m_nColumns, m_nRows))
        source = dynamic_cast<const CLtBitmap*>(full.get());
    if (!CanCut(source, m_nColumns, m_nRows))
        return;
    m_tiles.reserve(size_t(m_nColumns) * size_t(m_nRows));
    for (int row = 0; row < m_nRows; ++row) {
        const Span y = CutSpan(source->GetHeight(), m_nRows, row);
        for (int column = 0; column < m_nColumns; ++column) {
            const Span x = CutSpan(source->GetWidth(), m_nColumns, column);
            // A copy keeps the depth, transparency and resolution.
            Kernel::CPtr<CLtBitmap> tile(new CLtBitmap(*source));
            tile->GetImage() = source->GetImage().copy(x.offset, y.offset, x.length, y.length);
            m_tiles.push_back(std::move(tile));
        }
    }
}

bool VOZBitmapResource::HasTiles()
{
    UpdateTiles();
    return !m_tiles.empty();
}

Kernel::CPtr<CLtBitmap> VOZBitmapResource::GetTile(int index)
{
    // Must come before the range check, which relies on the number of tiles now cut.
    UpdateTiles();
    if (index < 0 || size_t(index) >= m_tiles.size())
        return nullptr;
    return m_tiles[size_t(index)];
}

CSize VOZBitmapResource::GetTileSourceSize(int index) const
{
    const CSize size = GetOriginalSize();
    // Without a grid the tile count is 0, so any index leaves here before the division by
    // m_nColumns below.
    if (index < 0 || index >= GetTileCount() || !IsValidGrid(m_nColumns, m_nRows, size))
        return CSize();
    // Tiles run row by row: in a grid of 3 columns, index 5 is column 2 of row 1.
    return CSize(CutSpan(size.cx, m_nColumns, index % m_nColumns).length,
                 CutSpan(size.cy, m_nRows, index / m_nColumns).length);
}

// Any count reads: a side is valid only with the other and against the
// picture's size, so the grid is checked as a whole once read.
const AttributeTable<VOZBitmapResource>& VOZBitmapResource::GetAttributeTable()
{
    using Attr::Accessor;
    using Self = VOZBitmapResource;
    using Count = PaintRows::Ranged<int, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()>;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(VOZBitmapResource), &BitmapResource::GetAttributeTable(),
        Accessor(&Self::GetTileColumns, &Self::SetTileColumns, u"TileColumns", Count{}, 0, Attr::Stored),
        Accessor(&Self::GetTileRows, &Self::SetTileRows, u"TileRows", Count{}, 0, Attr::Stored));
    return table;
}

void VOZBitmapResource::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    BitmapResource::Serialize(ar);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, kSchema);
    // The two counts were read unchecked, so the pair is judged here; TakeGrid has already set the
    // grid to 0 x 0 when the exception leaves.
    if (ar.IsLoading() && !TakeGrid(m_nColumns, m_nRows))
        throw CArchiveException(CArchiveException::genericException);
}

bool VOZBitmapResource::ExchangeProperties(PropertyExchange& ex)
{
    if (!Attributes::ExchangeLevel(GetAttributeTable(), ex, *this,
                                   [&] { return BitmapResource::ExchangeProperties(ex); }))
        return false;
    // The picture's size is known only once the base's part is read.
    return ex.IsStoring() || TakeGrid(m_nColumns, m_nRows);
}

} // namespace VorelGDI
