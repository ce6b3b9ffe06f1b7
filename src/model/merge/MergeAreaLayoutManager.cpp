/*
 * Works out where the copies of a first tile go and how many of them a page holds. SetPage fills
 * the page and margin lists, which share their index, and the touch tests, fits and grid checks
 * then read them together with the tile, gap and counts. The two fits work in opposite directions:
 * FitLayoutToMargins keeps the tile and changes the counts, while FitTileToMargins keeps the
 * counts and shrinks the tile. Sizes and offsets are computed in long long and clamped back to
 * LONG, as rectangles read from files can hold extreme values.
 */
#include "model/merge/MergeAreaLayoutManager.h"

#include <algorithm>
#include <climits>

#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CDocument.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(MergeAreaLayoutManager, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

// 2 added the extend-page flag.
constexpr int kSchema = 2;
constexpr int kFirstExtendPageSchema = 2;

// Stops at the limits instead of wrapping: with a 32-bit LONG, 3000000000 becomes 2147483647.
LONG ClampToLong(long long value)
{
    return static_cast<LONG>(std::clamp<long long>(value, LONG_MIN, LONG_MAX));
}

// A stored count below 1 would leave no tile to divide by.
CSize AtLeastOneTile(const SIZE& layout)
{
    return CSize(std::max<LONG>(layout.cx, 1), std::max<LONG>(layout.cy, 1));
}

// Sizes of rectangles read from files, without overflowing.
long long WidthOf(const RECT& rect)
{
    return static_cast<long long>(rect.right) - rect.left;
}

long long HeightOf(const RECT& rect)
{
    return static_cast<long long>(rect.bottom) - rect.top;
}

// One "_item" child per rectangle under the key, each holding "_value".
bool ExchangeRectList(PropertyExchange& ex, const char16_t* key, CArray<CRect>& list)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        IClassProperty* items = node->AddChild(CString(key));
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            WriteRectProperty(items->AddChild(CString(u"_item")), u"_value", list[i], RECT{0, 0, 0, 0});
        return true;
    }
    QVector<IClassProperty*> children;
    if (IClassProperty* items = node->FindChild(CString(key)))
        items->GetChildren(CString(u"_item"), children);
    // A missing key leaves no children, so the list is emptied and does not keep its former
    // rectangles.
    list.SetSize(children.size());
    for (qsizetype i = 0; i < children.size(); ++i) {
        // Each item takes a slot even if no value is found for it, so the rectangles after it keep
        // their index.
        RECT value{0, 0, 0, 0};
        ReadRectValue(children[i], u"_value", value);
        list[i] = value;
    }
    return true;
}

} // namespace

MergeAreaLayoutManager::MergeAreaLayoutManager(IDornelDoc* document, MergeArea* owner)
    : m_pDocument(document), m_pOwner(owner)
{
}

MergeAreaLayoutManager::MergeAreaLayoutManager(const MergeAreaLayoutManager& other) : VCObject(other)
{
    CopyFrom(other);
}

MergeAreaLayoutManager& MergeAreaLayoutManager::operator=(const MergeAreaLayoutManager& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

MergeAreaLayoutManager::~MergeAreaLayoutManager() = default;

void MergeAreaLayoutManager::CopyFrom(const MergeAreaLayoutManager& other)
{
    // The copy points at the source's document and area until SetDocument and SetOwner give it
    // others.
    m_pDocument = other.m_pDocument;
    m_pOwner = other.m_pOwner;
    m_Pages.Copy(other.m_Pages);
    m_Margins.Copy(other.m_Margins);
    m_rcTile = other.m_rcTile;
    m_Gap = other.m_Gap;
    m_TileLayout = other.m_TileLayout;
    m_bExtendPage = other.m_bExtendPage;
}

// ---------------------------------------------------------------- stored forms

void MergeAreaLayoutManager::Serialize(CArchive& ar)
{
    // Pages, margins, tile, gap and counts follow in this fixed order, with the flag last and only
    // from schema 2 on.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    m_Pages.Serialize(ar);
    m_Margins.Serialize(ar);
    VCFF::Serialize(ar, static_cast<RECT&>(m_rcTile));
    VCFF::Serialize(ar, static_cast<SIZE&>(m_Gap));
    VCFF::Serialize(ar, static_cast<SIZE&>(m_TileLayout));
    if (ar.IsStoring() || schema >= kFirstExtendPageSchema)
        VCFF::Serialize(ar, m_bExtendPage);
    // An older archive says nothing about the flag, so it is cleared in case the object held true
    // before. The owner is not stored; the area sets it after this call.
    if (!ar.IsStoring()) {
        if (schema < kFirstExtendPageSchema)
            m_bExtendPage = false;
        m_TileLayout = AtLeastOneTile(m_TileLayout);
        m_pDocument = dynamic_cast<IDornelDoc*>(ar.m_pDocument);
    }
}

bool MergeAreaLayoutManager::ExchangeFields(PropertyExchange& ex)
{
    ExchangeRectList(ex, u"Pages", m_Pages);
    ExchangeRectList(ex, u"Margins", m_Margins);
    // The key "SpreadBBox" holds the first tile, not a box of the whole spread.
    RECT tile = m_rcTile;
    Exchange(ex, u"SpreadBBox", tile, RECT{0, 0, 0, 0});
    m_rcTile = tile;
    if (!ExchangeSize(ex, u"Gap", m_Gap, CSize(0, 0)) || !ExchangeSize(ex, u"TileLayout", m_TileLayout, CSize(1, 1)))
        return false;
    Exchange(ex, u"ExtendPage", m_bExtendPage, false);
    return true;
}

bool MergeAreaLayoutManager::ExchangeProperties(PropertyExchange& ex)
{
    const bool read = ExchangeFields(ex);
    // Done even when a field failed to read, so that the counts are at least 1 in a half-read
    // tiling too.
    if (ex.IsLoading()) {
        m_TileLayout = AtLeastOneTile(m_TileLayout);
        const VCClassPropertySession* session = ex.GetNode()->GetSession();
        m_pDocument = session ? dynamic_cast<IDornelDoc*>(session->GetDocument()) : nullptr;
    }
    return read;
}

// ---------------------------------------------------------------- pages

void MergeAreaLayoutManager::SetGap(bool vertical, LONG gap)
{
    (vertical ? m_Gap.cy : m_Gap.cx) = gap;
}

void MergeAreaLayoutManager::SetPage(int index, const CRect& pageRect, const CRect& marginRect)
{
    // A negative index is ignored. Both lists are set at the same index, because GetFittingRegion
    // looks up a page's margins by the page's index.
    if (index < 0)
        return;
    m_Pages.SetAtGrow(index, pageRect);
    m_Margins.SetAtGrow(index, marginRect);
}

void MergeAreaLayoutManager::SetPageCount(int count)
{
    // Only shortens the lists, with a negative count taken as 0; SetPage is what makes them
    // longer.
    const INT_PTR kept = std::max(count, 0);
    if (m_Pages.GetSize() > kept)
        m_Pages.SetSize(kept);
    if (m_Margins.GetSize() > kept)
        m_Margins.SetSize(kept);
}

// A shared edge is no intersection: with pages from 0 to 1000 and 1000 to 2000, a tile starting at
// 1000 touches the second page alone. An empty tile touches none.
int MergeAreaLayoutManager::CountPagesTouched() const
{
    int count = 0;
    CRect common;
    for (INT_PTR i = 0; i < m_Pages.GetSize(); ++i)
        if (common.IntersectRect(m_Pages[i], m_rcTile))
            ++count;
    return count;
}

int MergeAreaLayoutManager::FirstPageTouched() const
{
    CRect common;
    for (INT_PTR i = 0; i < m_Pages.GetSize(); ++i)
        if (common.IntersectRect(m_Pages[i], m_rcTile))
            return static_cast<int>(i);
    return -1;
}

namespace {

CRect UnionTouching(const CArray<CRect>& list, const CRect& tile)
{
    // UnionRect passes over an empty rectangle, so this starting value does not pull the point (0,
    // 0) into the result.
    CRect all(0, 0, 0, 0);
    CRect common;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (common.IntersectRect(list[i], tile))
            all.UnionRect(all, list[i]);
    return all;
}

CRect UnionAll(const CArray<CRect>& list)
{
    CRect all(0, 0, 0, 0);
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        all.UnionRect(all, list[i]);
    return all;
}

} // namespace

CRect MergeAreaLayoutManager::GetTouchedPagesRect() const
{
    return UnionTouching(m_Pages, m_rcTile);
}

CRect MergeAreaLayoutManager::GetTouchedMarginsRect() const
{
    // The margins themselves are tested, so a tile lying wholly in a page's border touches that
    // page but not its margins.
    return UnionTouching(m_Margins, m_rcTile);
}

CRect MergeAreaLayoutManager::GetPagesRect() const
{
    return UnionAll(m_Pages);
}

// ---------------------------------------------------------------- tiling

CPoint MergeAreaLayoutManager::GetTileOffset(int index) const
{
    // With 2 across, 3 down, a tile of 4000 by 3000 and gaps of 500, record 7 is number 7 % 6 = 1
    // on its page: column 1, row 0, offset (4500, 0). On an extended page its row is 7 / 2 = 3,
    // which gives (4500, 10500). The column is the same both ways, since a page holds a whole
    // number of rows.
    const long long across = std::max<LONG>(m_TileLayout.cx, 1);
    const long long perPage = across * std::max<LONG>(m_TileLayout.cy, 1);
    const long long record = std::max(index, 0);
    const long long onPage = record % perPage;
    const long long column = onPage % across;
    const long long row = m_bExtendPage ? record / across : onPage / across;
    return CPoint(ClampToLong(column * (WidthOf(m_rcTile) + m_Gap.cx)),
                  ClampToLong(row * (HeightOf(m_rcTile) + m_Gap.cy)));
}

int MergeAreaLayoutManager::GetPageIndexForRecord(int index) const
{
    if (m_bExtendPage || index <= 0)
        return 0;
    // With 2 across and 3 down, records 0 to 5 are on page 0 and record 7 is on page 7 / 6 = 1.
    const long long perPage = static_cast<long long>(std::max<LONG>(m_TileLayout.cx, 1)) *
                              std::max<LONG>(m_TileLayout.cy, 1);
    return static_cast<int>(index / perPage);
}

CRect MergeAreaLayoutManager::GetExtendedPageRect(const Spread* spread, int recordCount) const
{
    CRect page = spread ? spread->GetPageRectChecked(0) : CRect(0, 0, 0, 0);
    if (!m_bExtendPage)
        return page;
    // The rows the records fill, the last one perhaps partly.
    const long long across = std::max<LONG>(m_TileLayout.cx, 1);
    // Rounds up: 5 records at 2 across fill (5 + 1) / 2 = 3 rows, so the bottom moves down by 2
    // pitches. No records give 0 rows and leave the page as it is.
    const long long rows = (std::max(recordCount, 0) + across - 1) / across;
    const long long pitch = HeightOf(m_rcTile) + m_Gap.cy;
    page.bottom = ClampToLong(page.bottom + pitch * std::max<long long>(rows - 1, 0));
    return page;
}

CRect MergeAreaLayoutManager::GetFittingRegion() const
{
    const int touched = CountPagesTouched();
    CRect margins(0, 0, 0, 0);
    if (touched == 1) {
        const INT_PTR first = FirstPageTouched();
        // The lists come from files and may differ in length.
        if (first < m_Margins.GetSize())
            margins = m_Margins[first];
    } else if (touched == 2) {
        // Takes the margins of all pages in the list, not only of those touched.
        margins = UnionAll(m_Margins);
    } else {
        // A tile on no page, or on more than two, has no region; FitLayoutToMargins then comes
        // down to one tile each way.
        return CRect(0, 0, 0, 0);
    }
    // Width or height is negative when the tile's corner lies beyond the margins, so callers must
    // cope with that.
    return CRect(m_rcTile.left, m_rcTile.top, margins.right, margins.bottom);
}

CRect MergeAreaLayoutManager::FitTileToMargins()
{
    const CRect region = GetFittingRegion();
    const long long across = std::max<LONG>(m_TileLayout.cx, 1);
    const long long down = std::max<LONG>(m_TileLayout.cy, 1);
    // The gaps between the tiles come off first: 20000 of room for 3 across with gaps of 1000
    // leaves (20000 - 2000) / 3 = 6000 for each. A tile that is already smaller keeps its size.
    // The limit can be negative and turn the tile inside out, which SetTileLayout checks for.
    const long long maxWidth = (WidthOf(region) - (across - 1) * m_Gap.cx) / across;
    const long long maxHeight = (HeightOf(region) - (down - 1) * m_Gap.cy) / down;
    if (WidthOf(m_rcTile) > maxWidth)
        m_rcTile.right = ClampToLong(m_rcTile.left + maxWidth);
    if (HeightOf(m_rcTile) > maxHeight)
        m_rcTile.bottom = ClampToLong(m_rcTile.top + maxHeight);
    return m_rcTile;
}

CSize MergeAreaLayoutManager::FitLayoutToMargins()
{
    const CRect region = GetFittingRegion();
    // n tiles need n - 1 gaps, so one gap is added to the room before dividing by tile plus gap: a
    // tile of 6000 with a gap of 1000 in 20000 gives 21000 / 7000 = 3. An empty tile, or a
    // negative gap that uses up the tile, would spoil the division, so the count then stays as it
    // was.
    auto fit = [](long long tile, long long gap, long long room, LONG& count) {
        if (tile <= 0 || tile + gap <= 0)
            return;
        count = static_cast<LONG>(std::clamp<long long>((gap + room) / (tile + gap), 1, LONG_MAX));
    };
    fit(WidthOf(m_rcTile), m_Gap.cx, WidthOf(region), m_TileLayout.cx);
    fit(HeightOf(m_rcTile), m_Gap.cy, HeightOf(region), m_TileLayout.cy);
    return m_TileLayout;
}

bool MergeAreaLayoutManager::SetTileLayout(int across, int down)
{
    if (across < 1 || down < 1)
        return false;
    // Kept for the way back, because FitTileToMargins changes the tile in place.
    const CRect tile = m_rcTile;
    const CSize layout = m_TileLayout;
    m_TileLayout = CSize(across, down);
    FitTileToMargins();
    // Only a negative size is turned down; a tile shrunk to exactly 0 is accepted.
    if (WidthOf(m_rcTile) < 0 || HeightOf(m_rcTile) < 0) {
        m_rcTile = tile;
        m_TileLayout = layout;
        return false;
    }
    return true;
}

CSize MergeAreaLayoutManager::GetPageTileLayout() const
{
    if (CountPagesTouched() != 1 || m_Pages.GetSize() != 2)
        return m_TileLayout;
    DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    // Decides which way to double: 3 by 2 becomes 3 by 4 in a vertical document and 6 by 2
    // otherwise, also when there is no document or model to ask.
    const bool stacked = model && model->IsVertical();
    auto twice = [](LONG count) { return ClampToLong(2LL * count); };
    return stacked ? CSize(m_TileLayout.cx, twice(m_TileLayout.cy)) : CSize(twice(m_TileLayout.cx), m_TileLayout.cy);
}

bool MergeAreaLayoutManager::IsGridInsidePages() const
{
    if (m_Pages.IsEmpty())
        return false;
    // The last tile of a page has index perPage - 1: for 2 by 3 that is 5, in column 1 and row 2.
    // The other tiles lie between it and the first, so checking these two is enough.
    const long long perPage = static_cast<long long>(m_TileLayout.cx) * m_TileLayout.cy;
    const CPoint last = GetTileOffset(static_cast<int>(std::min<long long>(perPage - 1, INT_MAX)));
    // The first tile and the last one, which lies below and right of it.
    const RECT& tile = m_rcTile;
    const CRect pages = GetPagesRect();
    // The minimum and maximum also cover a negative gap larger than the tile, which sends the last
    // tile left of or above the first. The test is against the union of the pages, so space
    // between them counts as inside.
    return std::min<long long>(tile.left, tile.left + static_cast<long long>(last.x)) >= pages.left &&
           std::min<long long>(tile.top, tile.top + static_cast<long long>(last.y)) >= pages.top &&
           std::max<long long>(tile.right, tile.right + static_cast<long long>(last.x)) <= pages.right &&
           std::max<long long>(tile.bottom, tile.bottom + static_cast<long long>(last.y)) <= pages.bottom;
}
