#include "platform/gdi/bitmaps/VOZBitmapResource.h"

#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/IClassProperty.h"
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
    const int part = total / count;
    const int remainder = total % count;
    const int middle = count / 2;
    return {index * part + (index > middle ? remainder : 0), part + (index == middle ? remainder : 0)};
}

bool CanCut(const CLtBitmap* bitmap, int columns, int rows)
{
    return bitmap && bitmap->IsValid() && columns > 0 && rows > 0 && columns <= bitmap->GetWidth() &&
           rows <= bitmap->GetHeight();
}

} // namespace

VOZBitmapResource::VOZBitmapResource(CGDIResourceManager* manager)
    : BitmapResource(manager)
{
}

VOZBitmapResource::VOZBitmapResource(const VOZBitmapResource& other)
    : BitmapResource(other)
    , m_nColumns(other.m_nColumns)
    , m_nRows(other.m_nRows)
{
}

VOZBitmapResource::~VOZBitmapResource() = default;

VOZBitmapResource& VOZBitmapResource::operator=(const DocResource& other)
{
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
    if (columns == 0 && rows == 0)
        return true;
    return columns > 0 && rows > 0 && columns <= MaxGridSide && rows <= MaxGridSide && columns <= size.cx &&
           rows <= size.cy;
}

bool VOZBitmapResource::CreateFromBitmap(Kernel::CPtr<CBitmap> bitmap, int columns, int rows)
{
    const auto* pixels = dynamic_cast<const CLtBitmap*>(bitmap.get());
    if (!pixels || !pixels->IsValid() || columns == 0 ||
        !IsValidGrid(columns, rows, CSize(pixels->GetWidth(), pixels->GetHeight())))
        return false;
    Attach(std::move(bitmap), false);
    TakeGrid(columns, rows);
    return true;
}

bool VOZBitmapResource::TakeGrid(int columns, int rows)
{
    m_tiles.clear();
    m_tilesSource = nullptr;
    const bool valid = IsValidGrid(columns, rows, GetOriginalSize());
    m_nColumns = valid ? columns : 0;
    m_nRows = valid ? rows : 0;
    return valid;
}

void VOZBitmapResource::UpdateTiles()
{
    // Only a decoded picture is cut: asking for tiles never decodes.
    const Kernel::CPtr<CBitmap> full = GetBitmap(false);
    const Kernel::CPtr<CBitmap> shown = full ? GetDisplayBitmap() : nullptr;
    // Every change of the grid or the picture forgets the source.
    if (shown == m_tilesSource)
        return;
    m_tiles.clear();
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
    UpdateTiles();
    if (index < 0 || size_t(index) >= m_tiles.size())
        return nullptr;
    return m_tiles[size_t(index)];
}

CSize VOZBitmapResource::GetTileSourceSize(int index) const
{
    const CSize size = GetOriginalSize();
    if (index < 0 || index >= GetTileCount() || !IsValidGrid(m_nColumns, m_nRows, size))
        return CSize();
    return CSize(CutSpan(size.cx, m_nColumns, index % m_nColumns).length,
                 CutSpan(size.cy, m_nRows, index / m_nColumns).length);
}

void VOZBitmapResource::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    BitmapResource::Serialize(ar);
    if (ar.IsStoring()) {
        ar << LONG(m_nColumns) << LONG(m_nRows);
        return;
    }
    LONG columns = 0, rows = 0;
    ar >> columns >> rows;
    if (!TakeGrid(columns, rows))
        throw CArchiveException(CArchiveException::genericException);
}

bool VOZBitmapResource::ExchangeProperties(PropertyExchange& ex)
{
    int columns = m_nColumns, rows = m_nRows;
    const auto own = [&] {
        return Props::Exchange(ex, u"TileColumns", columns, 0) && Props::Exchange(ex, u"TileRows", rows, 0);
    };
    const auto base = [&] { return BitmapResource::ExchangeProperties(ex); };
    if (!Props::ExchangeLevel(ex, base, own))
        return false;
    // The picture's size is known only once the base's part is read.
    return ex.IsStoring() || TakeGrid(columns, rows);
}

} // namespace VorelGDI
