/*
 * Models a sheet folded once into two page halves, and adds to the multi-page base the arithmetic
 * that says which page lies on which half of which sheet side. Most of that arithmetic works on a
 * counted index, the page index plus LeftStartOffset, so a document with a left start leaves a
 * blank place ahead of page 0. GetSheetCount and GetSheetOfPage number the sides,
 * GetSheetPlacements goes from a side to its two pages, and GetPagePlacements goes from one page
 * to its place. These have to agree with each other, so a change to the page order in one must be
 * carried into the rest. Fold type and double-sidedness are the state behind all of it, and both
 * are stored through the attribute table.
 */
#include "model/docmodel/DocModelFolding.h"

#include "model/AttributeRows.h"
#include "model/IDornelDoc.h"
#include "model/Page.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/kernel/EnumName.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(DocModelFolding, DocModelMultiple, VERSIONABLE_SCHEMA | 10)

namespace {

// Version of this class's own part of the archive, apart from the 10 in IMPLEMENT_SERIAL and from
// the base's number. Raise it when a stored field is added, and give that field the schema it
// first appears in, as DoubleSided does with 1.
constexpr int kFoldingSchema = 1;

constexpr UINT IdsBack = 2014;
constexpr UINT IdsFront = 2015;
constexpr UINT IdsInside = 2016;

// Each entry pairs a value with its text, so the order here is free. The texts are what the
// property exchange reads and writes, so renaming one cuts off properties saved under the former
// name.
constexpr Kernel::EnumName kFoldNames[] = {
    {DocModelFolding::SideFold, u"SideFold"},
    {DocModelFolding::TopFold, u"TopFold"},
    {DocModelFolding::TopFoldCard, u"TopFoldCard"},
    {DocModelFolding::SideFoldBooklet, u"SideFoldBooklet"},
    {DocModelFolding::TopFoldBooklet, u"TopFoldBooklet"},
    {DocModelFolding::SideFoldCard, u"SideFoldCard"},
};

} // namespace

DocModelFolding::DocModelFolding(int foldType, bool doubleSided)
    : m_nFoldType(foldType), m_bDoubleSided(doubleSided)
{
}

bool DocModelFolding::IsTopFold() const
{
    return m_nFoldType == TopFold || m_nFoldType == TopFoldCard || m_nFoldType == TopFoldBooklet;
}

bool DocModelFolding::IsCard() const
{
    return m_nFoldType == TopFoldCard || m_nFoldType == SideFoldCard;
}

bool DocModelFolding::IsBooklet() const
{
    return m_nFoldType == SideFoldBooklet || m_nFoldType == TopFoldBooklet;
}

DocModel* DocModelFolding::Clone() const
{
    // The new object has to be of this class: with the base's Clone a copy would be a plain
    // DocModelMultiple and would lose the fold type.
    return CloneInto(new DocModelFolding);
}

void DocModelFolding::CopyFrom(const DocModel& other)
{
    DocModelMultiple::CopyFrom(other);
    Attributes::CopyWhenSameClass(GetAttributeTable(), *this, other);
}

const AttributeTable<DocModelFolding>& DocModelFolding::GetAttributeTable()
{
    using namespace Attr;
    using Self = DocModelFolding;
    // Every answer of the model depends on the fold type being known.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(DocModelFolding), &DocModelMultiple::GetAttributeTable(),
        Field(&Self::m_nFoldType, u"FoldType", Enum{{}, kFoldNames, false, Enum::AsDWord, true},
              int(SideFold), Stored),
        // Schema 0 knew no single-sided folds.
        Field(&Self::m_bDoubleSided, u"DoubleSided", Bool{}, true, Stored).Stored(1));
    return table;
}

CSize DocModelFolding::GetPageSize() const
{
    const CSize sheet = GetPageDimensions();
    // Integer halves: a sheet 2101 units high gives a top-fold page height of 1050.
    // GetPageRectInSpread lets the second half run to the sheet's edge, so there the odd unit
    // belongs to the second page.
    return IsTopFold() ? CSize(sheet.cx, sheet.cy / 2) : CSize(sheet.cx / 2, sheet.cy);
}

CString DocModelFolding::GetSpreadLabel(int spreadIndex) const
{
    if (!IsCard() || spreadIndex < 0)
        return DocModelMultiple::GetSpreadLabel(spreadIndex);
    // Four card pages without a left start form three spreads, page 0, pages 1 and 2, and page 3,
    // hence front, inside, back. With two pages there is no inside, and spread 1 is already the
    // back.
    if (m_bDoubleSided) {
        static constexpr UINT names[] = {IdsFront, IdsInside, IdsBack};
        return LoadResString(names[spreadIndex % 3]);
    }
    return LoadResString(spreadIndex % 2 == 0 ? IdsFront : IdsBack);
}

int DocModelFolding::GetSheetCount() const
{
    const int pages = GetDocumentLastPageIndex(false) + 1;
    if (pages <= 1)
        return 1;
    const int perSheet = GetPagesPerSheet();
    if (!m_bDoubleSided)
        return pages / perSheet;
    // Sides are counted in whole groups of four places, two sides to a group. Six pages with no
    // left start need two groups, so 4 sides. Five pages also open a second group, but its single
    // page falls on the group's even side, so the empty last side is dropped and 3 remain. A
    // booklet keeps that side, since its pages pair up across the whole stack.
    const int counted = pages + LeftStartOffset();
    const int sides = 2 * ((counted + perSheet - 1) / perSheet);
    return !IsBooklet() && counted % perSheet == 1 ? sides - 1 : sides;
}

int DocModelFolding::GetSheetOfPage(int pageIndex) const
{
    if (pageIndex < 0 || pageIndex > GetDocumentLastPageIndex(false))
        return -1;
    const int counted = pageIndex + LeftStartOffset();
    const int perSheet = GetPagesPerSheet();
    if (IsBooklet()) {
        // Saddle stitching: the first and last pages share the outer side.
        const int sheets = GetSheetCount();
        // Eight pages on 4 sides: pages 0 to 3 go to sides 0 to 3, then the count runs back, page
        // 4 to side 3 (8 - 4 - 1) and page 7 to side 0.
        return counted < sheets ? counted : 2 * sheets - counted - 1;
    }
    if (!m_bDoubleSided)
        return counted / perSheet;
    // Side 0 of each group of four holds pages 0 and 3, side 1 pages 1 and 2.
    return 2 * (counted / perSheet) + ((counted + 1) % perSheet) / 2;
}

bool DocModelFolding::CanChangePageCount() const
{
    return !IsCard();
}

int DocModelFolding::GetPagesPerSheet() const
{
    return m_bDoubleSided ? 4 : 2;
}

bool DocModelFolding::IsFacing() const
{
    // A card is facing whatever the stored flag says, so that InsertPage pairs its inside pages in
    // one spread, which the spread labels count on.
    return IsCard() || DocModelMultiple::IsFacing();
}

bool DocModelFolding::IsVertical() const
{
    return IsTopFold();
}

bool DocModelFolding::IsDoubleSided() const
{
    return m_bDoubleSided;
}

void DocModelFolding::SetVertical(bool)
{
}

void DocModelFolding::SetDoubleSided(bool doubleSided)
{
    if (doubleSided == m_bDoubleSided)
        return;
    m_bDoubleSided = doubleSided;
    // Nothing to undo: what a deletion took out is freed at once.
    for (int i = 0; i < 2; ++i) {
        // Index 1 both times: after the first deletion the former page 2 has moved down to 1. A
        // card with pages 0, 1, 2, 3 keeps its 0 and 3, and going the other way puts two new pages
        // between front and back.
        if (doubleSided) {
            InsertPage(1, nullptr, GetMasterSpread(0));
        } else {
            PagePosition removed = DeletePage(1, nullptr);
            removed.DeleteContents();
        }
    }
}

void DocModelFolding::CreateDefaultPages()
{
    // Fills one whole sheet, 4 pages or 2. Each index equals the page count so far, so every page
    // is appended and no content has to move.
    for (int i = 0; i < GetPagesPerSheet(); ++i)
        InsertPage(i, nullptr, GetMasterSpread(0));
}

CRect DocModelFolding::GetPageRectInSpread(bool second) const
{
    const CSize sheet = GetPageDimensions();
    if (IsTopFold())
        return second ? CRect(0, sheet.cy / 2, sheet.cx, sheet.cy) : CRect(0, 0, sheet.cx, sheet.cy / 2);
    return second ? CRect(sheet.cx / 2, 0, sheet.cx, sheet.cy) : CRect(0, 0, sheet.cx / 2, sheet.cy);
}

bool DocModelFolding::GetSheetPlacements(PlacementArray& placements, int sheet, int bleed)
{
    const int sheets = GetSheetCount();
    if (sheet < 0 || sheet >= sheets)
        return false;
    const int left = LeftStartOffset();
    int first = 0;
    int second = 0;
    // The three cases give counted indexes for the two halves, and the even one goes to the second
    // half in each. For a booklet of 8 pages, side 0 gets 7 and 0, side 1 gets 1 and 6. For other
    // double-sided folds, side 0 gets 3 and 0, side 1 gets 1 and 2. Single-sided, sheet 0 gets 1
    // and 0.
    if (IsBooklet()) {
        first = sheet % 2 == 0 ? 2 * sheets - sheet - 1 : sheet;
        second = sheet % 2 == 0 ? sheet : 2 * sheets - sheet - 1;
    } else if (m_bDoubleSided) {
        second = 2 * sheet;
        first = sheet % 2 == 0 ? 2 * sheet + 3 : 2 * sheet - 1;
    } else {
        second = 2 * sheet;
        first = 2 * sheet + 1;
    }
    // From counted indexes back to page indexes. With a left start, counted place 0 becomes -1,
    // which the range check in the loop leaves blank.
    first -= left;
    second -= left;

    const CSize size = GetPageDimensions();
    const int last = GetDocumentLastPageIndex(false);
    const CPoint secondPlace = GetPageRectInSpread(true).TopLeft();
    bool placed = false;
    for (const bool isSecond : {false, true}) {
        const int pageIndex = isSecond ? second : first;
        int within = -1;
        Spread* spread = pageIndex >= 0 && pageIndex <= last ? FindPageSpread(pageIndex, false, within) : nullptr;
        if (!spread)
            continue;
        Placement placement;
        placement.m_pSpread = spread;
        placement.m_Clip = spread->GetPageRect(within);
        // Moves the page's corner to the origin first; the second page is then shifted on to its
        // half. The order matters, as the half turns below are appended to a page that already
        // stands in its place on the sheet.
        placement.m_Transform = MakeTranslation(-placement.m_Clip.left, -placement.m_Clip.top);
        if (isSecond)
            placement.m_Transform += V2DLtTranslate(double(secondPlace.x), double(secondPlace.y));
        // On the odd sides of a double-sided top fold the turn takes the full sheet size, so the
        // two halves change places. On the other sides a top-fold card turns just its first page,
        // within the upper half, hence the halved height.
        if (IsTopFold()) {
            if (m_bDoubleSided && sheet % 2 == 1)
                AppendHalfTurn(placement.m_Transform, size.cx, size.cy);
            else if (m_nFoldType == TopFoldCard && !isSecond)
                AppendHalfTurn(placement.m_Transform, size.cx, size.cy / 2);
        }
        if (bleed != 0) {
            // The edges along the fold stay as they are.
            int edges = isSecond ? (EdgeRight | EdgeBottom) : (EdgeLeft | EdgeTop);
            if (IsTopFold())
                edges |= isSecond ? EdgeLeft : EdgeRight;
            else
                edges |= isSecond ? EdgeTop : EdgeBottom;
            // The transform was built from the clip before it grew, so bleed widens what is shown
            // without shifting the page.
            GrowClipEdges(placement.m_Clip, edges, bleed);
        }
        placements.push_back(placement);
        placed = true;
    }
    // With a left start, side 0 can be blank and still be a valid side, so it counts as success
    // with no placement added.
    return placed || (sheet == 0 && left == 1);
}

bool DocModelFolding::GetPagePlacements(PlacementArray& placements, int pageIndex, int bleed)
{
    int within = -1;
    Spread* spread = pageIndex >= 0 && pageIndex <= GetDocumentLastPageIndex(false)
                         ? FindPageSpread(pageIndex, false, within)
                         : nullptr;
    if (!spread)
        return false;
    const int counted = pageIndex + LeftStartOffset();
    const CSize size = GetPageDimensions();
    Placement placement;
    placement.m_pSpread = spread;
    placement.m_Clip = spread->GetPageRect(within);
    // An even counted index lies on the second half, the same rule that GetSheetPlacements
    // follows. Page 0 without a left start therefore goes right on a side fold and below on a top
    // fold.
    const CPoint place = GetPageRectInSpread(counted % 2 == 0).TopLeft();
    placement.m_Transform = MakeTranslation(place.x - placement.m_Clip.left, place.y - placement.m_Clip.top);
    // The card page on the first half of an even side: page 3 of four, or page 1 of two. It gets
    // the same turn within the upper half as in GetSheetPlacements.
    const bool turnedCardPage =
        m_nFoldType == TopFoldCard && (m_bDoubleSided ? pageIndex % 4 == 3 : pageIndex % 2 == 1);
    if (IsTopFold()) {
        if (m_bDoubleSided && GetSheetOfPage(pageIndex) % 2 == 1)
            AppendHalfTurn(placement.m_Transform, size.cx, size.cy);
        else if (turnedCardPage)
            AppendHalfTurn(placement.m_Transform, size.cx, size.cy / 2);
    }
    if (bleed != 0) {
        int edges = 0;
        if (IsTopFold())
            edges = counted % 2 == 1 || (m_nFoldType == TopFoldCard && pageIndex % 4 == 3) ? (EdgeLeft | EdgeRight | EdgeBottom)
                                                                                        : (EdgeLeft | EdgeTop | EdgeRight);
        else
            edges = counted % 2 == 1 ? (EdgeLeft | EdgeTop | EdgeBottom) : (EdgeTop | EdgeRight | EdgeBottom);
        GrowClipEdges(placement.m_Clip, edges, bleed);
    }
    placements.push_back(placement);
    return true;
}

void DocModelFolding::Serialize(CArchive& ar)
{
    // The number read back goes to Attributes::Serialize, so that a schema 0 archive is not asked
    // for DoubleSided. Schema, base part, own fields: this order is the file format and must be
    // the same for loading and storing.
    const int schema = VCFF::SerializeSchema(ar, 0, kFoldingSchema);
    DocModelMultiple::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool DocModelFolding::ExchangeProperties(PropertyExchange& ex)
{
    // Folded pages always hold their rects, so the base never refuses.
    DocModelMultiple::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
