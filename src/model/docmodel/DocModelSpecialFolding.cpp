/*
 * Derives the whole arrangement of a folded sheet from one stored number, the fold type. It is
 * reduced to a family and a side or top orientation, which select the page size, default spreads,
 * labels and printing transforms. Page indices are split into a group, one sheet's worth of pages,
 * and a panel within it, so further groups repeat the same pattern. The spreads built by
 * CreateDefaultSpreads, the tables in GetSpreadOfPanel and the placements in PanelsOfSheet
 * describe the same pages and must be changed together.
 */
#include "model/docmodel/DocModelSpecialFolding.h"

#include <array>

#include "model/AttributeRows.h"
#include "model/IDornelDoc.h"
#include "model/Page.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "model/settings/Layout.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/kernel/EnumName.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(DocModelSpecialFolding, DocModel, VERSIONABLE_SCHEMA | 10)

namespace {

// Written ahead of the object's own data by Serialize; it is a separate number from the class
// schema 10 above.
constexpr int kSpecialFoldingSchema = 0;

constexpr UINT IdsBack = 2014;
constexpr UINT IdsFront = 2015;
constexpr UINT IdsInside = 2016;
constexpr UINT IdsInsideBack = 2017;
constexpr UINT IdsInsideLeaf = 2018;

// These names are the text form of "FoldType" in exchanged properties, so renaming an entry would
// change what is written and what can be read back.
constexpr Kernel::EnumName kFoldNames[] = {
    {DocModelSpecialFolding::SideZFold, u"SideZFold"},
    {DocModelSpecialFolding::TopZFold, u"TopZFold"},
    {DocModelSpecialFolding::SideTriFold, u"SideTriFold"},
    {DocModelSpecialFolding::TopTriFold, u"TopTriFold"},
    {DocModelSpecialFolding::SideQuarterFold, u"SideQuarterFold"},
    {DocModelSpecialFolding::TopQuarterFold, u"TopQuarterFold"},
    {DocModelSpecialFolding::SideMenuFold, u"SideMenuFold"},
    {DocModelSpecialFolding::TopMenuFold, u"TopMenuFold"},
};


// One spread placed on a sheet side: the page it holds (counted from the
// side's first page), the panel transform, whether only that page shows,
// and the edges a bleed grows in the side and top variants.
struct PanelPlacement
{
    int page;
    int panel;
    // Needed where two pages of one spread print at opposite ends of the sheet, as pages 0 and 1
    // of a menu fold do.
    bool pageAlone;
    // Edges are named as seen in the unturned spread, because the clip is grown in spread
    // coordinates. For a panel turned upside down, EdgeBottom is therefore the edge that prints
    // towards the top of the sheet.
    int sideEdges;
    int topEdges;
};

// Lists one entry per spread, not per page: the page given is the first of its spread, and its
// neighbours print along with it unless pageAlone is set. Edges that meet another panel on the
// same side are left out, so bleed does not run into the neighbour.
std::vector<PanelPlacement> PanelsOfSheet(int family, bool odd, int foldType)
{
    // Repeats the values of the class's private Family, which arrives here as an int; both lists
    // have to keep the same numbers.
    enum { Z = 1, Tri = 2, Quarter = 3, Menu = 4 };
    switch (family) {
    case Z:
        // Even side of a Z fold: page 0 on one outer third and the spread of pages 4 and 5 on the
        // other two. The odd side takes pages 1 and 2 as a spread, then page 3.
        if (!odd)
            return {{0, 0, false, EdgeRight | EdgeBottom | EdgeTop, EdgeRight | EdgeBottom | EdgeLeft},
                    {4, 4, false, EdgeLeft | EdgeTop | EdgeBottom, EdgeLeft | EdgeTop | EdgeRight}};
        return {{1, 1, false, EdgeLeft | EdgeTop | EdgeBottom, EdgeLeft | EdgeTop | EdgeRight},
                {3, 3, false, EdgeRight | EdgeBottom | EdgeTop, EdgeRight | EdgeBottom | EdgeLeft}};
    case Tri:
        // Pages 0, 1 and 5 are three separate spreads on the even side, with 5 in the middle,
        // hence its two free edges. Pages 2 to 4 form one spread that fills the odd side.
        if (!odd)
            return {{0, 0, false, EdgeRight | EdgeBottom | EdgeTop, EdgeRight | EdgeBottom | EdgeLeft},
                    {1, 1, false, EdgeLeft | EdgeTop | EdgeBottom, EdgeLeft | EdgeTop | EdgeRight},
                    {5, 5, false, EdgeTop | EdgeBottom, EdgeLeft | EdgeRight}};
        return {{2, 2, false, AllEdges, AllEdges}};
    case Menu:
        if (!odd)
            return {{0, 0, true, EdgeRight | EdgeBottom | EdgeTop, EdgeRight | EdgeBottom | EdgeLeft},
                    {1, 1, true, EdgeLeft | EdgeTop | EdgeBottom, EdgeLeft | EdgeTop | EdgeRight},
                    {6, 6, false, EdgeTop | EdgeBottom, EdgeLeft | EdgeRight}};
        return {{2, 2, false, AllEdges, AllEdges}};
    // A quarter fold prints on one side only, so odd plays no part. The two variants turn
    // different panels, so each gets its own entries, and the edge set of the other variant stays
    // 0.
    case Quarter:
        if (foldType == DocModelSpecialFolding::SideQuarterFold)
            return {{0, 0, false, EdgeRight | EdgeBottom, 0}, {1, 1, false, EdgeLeft | EdgeRight | EdgeBottom, 0},
                    {3, 3, false, EdgeLeft | EdgeBottom, 0}};
        return {{0, 0, false, 0, EdgeRight | EdgeBottom}, {1, 1, false, 0, EdgeTop | EdgeRight | EdgeBottom},
                {3, 3, false, 0, EdgeLeft | EdgeBottom}};
    default:
        return {};
    }
}

V2DLtGeneral Move(long long dx, long long dy)
{
    return V2DLtGeneral(V2DLtTranslate(double(dx), double(dy)));
}

// Turns by 180 degrees about the origin and then shifts, so a point (x, y) lands at (dx - x, dy -
// y). The offset is thus where the spread's own origin ends up.
V2DLtGeneral TurnAndMove(long long dx, long long dy)
{
    V2DLtGeneral transform;
    AppendHalfTurn(transform, dx, dy);
    return transform;
}

} // namespace

DocModelSpecialFolding::DocModelSpecialFolding(int foldType) : m_nFoldType(foldType)
{
}

// A fold type outside the enum gives None, which the other methods answer with -1, zero, an empty
// result or the base class's answer.
DocModelSpecialFolding::Family DocModelSpecialFolding::GetFamily() const
{
    switch (m_nFoldType) {
    case SideZFold:
    case TopZFold:
        return Z;
    case SideTriFold:
    case TopTriFold:
        return Tri;
    case SideQuarterFold:
    case TopQuarterFold:
        return Quarter;
    case SideMenuFold:
    case TopMenuFold:
        return Menu;
    default:
        return None;
    }
}

bool DocModelSpecialFolding::IsTopVariant() const
{
    return m_nFoldType == TopZFold || m_nFoldType == TopTriFold || m_nFoldType == TopQuarterFold ||
           m_nFoldType == TopMenuFold;
}

DocModel* DocModelSpecialFolding::Clone() const
{
    return CloneInto(new DocModelSpecialFolding);
}

void DocModelSpecialFolding::CopyFrom(const DocModel& other)
{
    DocModel::CopyFrom(other);
    Attributes::CopyWhenSameClass(GetAttributeTable(), *this, other);
}

const AttributeTable<DocModelSpecialFolding>& DocModelSpecialFolding::GetAttributeTable()
{
    using namespace Attr;
    using Self = DocModelSpecialFolding;
    // Every answer of the model depends on the fold type being known.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(DocModelSpecialFolding), &DocModel::GetAttributeTable(),
        Field(&Self::m_nFoldType, u"FoldType", Enum{{}, kFoldNames, false, Enum::AsDWord, true},
              int(SideZFold), Stored),
        Field(&Self::m_nBleed, u"Bleed", Kept<int>{}, 0, Copied));
    return table;
}

// Divisions round down: a sheet 1000 wide folded in thirds has panels of 333, and the last unit
// belongs to no panel. CreateDefaultSpreads divides the same way, so master and document pages
// match in size.
CSize DocModelSpecialFolding::GetPageSize() const
{
    const CSize sheet = GetPageDimensions();
    const bool top = IsTopVariant();
    switch (GetFamily()) {
    case Z:
    case Tri:
        return top ? CSize(sheet.cx, sheet.cy / 3) : CSize(sheet.cx / 3, sheet.cy);
    case Quarter:
        return CSize(sheet.cx / 2, sheet.cy / 2);
    case Menu:
        return top ? CSize(sheet.cx, sheet.cy / 4) : CSize(sheet.cx / 4, sheet.cy);
    default:
        return CSize(0, 0);
    }
}

CString DocModelSpecialFolding::GetSpreadLabel(int spreadIndex) const
{
    // A negative index must leave here, since the remainder below would be negative too and index
    // before the table.
    if (spreadIndex < 0)
        return DocModel::GetSpreadLabel(spreadIndex);
    switch (GetFamily()) {
    case Z: {
        static constexpr UINT names[] = {IdsFront, IdsInside, IdsBack, IdsInsideBack};
        // The remainder repeats the labels for each group of four spreads: spread 5 is labelled
        // like spread 1, IdsInside.
        return LoadResString(names[spreadIndex % 4]);
    }
    case Tri: {
        static constexpr UINT names[] = {IdsFront, IdsInsideLeaf, IdsInside, IdsBack};
        return LoadResString(names[spreadIndex % 4]);
    }
    case Quarter:
    case Menu: {
        static constexpr UINT names[] = {IdsFront, IdsInside, IdsBack};
        return LoadResString(names[spreadIndex % 3]);
    }
    default:
        return DocModel::GetSpreadLabel(spreadIndex);
    }
}

CString DocModelSpecialFolding::GetPageName(int pageIndex) const
{
    // Pages of one spread share its label. An index out of range becomes -1 and so gets the base
    // class's label for a negative spread.
    return GetSpreadLabel(GetSpreadOfPanel(pageIndex));
}

int DocModelSpecialFolding::GetSpreadOfPanel(int pageIndex) const
{
    if (pageIndex < 0 || pageIndex > GetDocumentLastPageIndex(false))
        return -1;
    const int perSheet = GetPagesPerSheet();
    const int panel = pageIndex % perSheet;
    const int group = pageIndex / perSheet;
    switch (GetFamily()) {
    case Z: {
        // Position is the panel, value the spread within the group. Page 8 of a Z fold is panel 2
        // of group 1, so its spread is 4 * 1 + 1 = 5.
        static constexpr int spreads[] = {0, 1, 1, 2, 3, 3};
        return 4 * group + spreads[panel];
    }
    case Tri: {
        static constexpr int spreads[] = {0, 1, 2, 2, 2, 3};
        return 4 * group + spreads[panel];
    }
    case Quarter: {
        static constexpr int spreads[] = {0, 1, 1, 2};
        return 3 * group + spreads[panel];
    }
    case Menu: {
        static constexpr int spreads[] = {0, 0, 1, 1, 1, 1, 2, 2};
        return 3 * group + spreads[panel];
    }
    default:
        return -1;
    }
}

// A sheet here means one printed side. Z, tri and menu folds use two per group, even for one side
// and odd for the other; a quarter fold uses one. Page 8 of a Z fold is panel 2 of group 1, giving
// 2 * 1 + 1 = 3.
int DocModelSpecialFolding::GetSheetOfPage(int pageIndex) const
{
    const Family family = GetFamily();
    if (family == None || pageIndex < 0 || pageIndex > GetDocumentLastPageIndex(false))
        return -1;
    const int perSheet = GetPagesPerSheet();
    if (family == Quarter)
        return pageIndex / perSheet;
    const int group = pageIndex / perSheet;
    const int panel = pageIndex % perSheet;
    bool odd = false;
    if (family == Z)
        odd = panel >= 1 && panel <= 3;
    else if (family == Tri)
        odd = panel >= 2 && panel <= 4;
    else
        odd = panel >= 2 && panel <= 5;
    return 2 * group + (odd ? 1 : 0);
}

int DocModelSpecialFolding::GetSheetCount() const
{
    const int last = GetDocumentLastPageIndex(false);
    const Family family = GetFamily();
    if (family == None || last < 0)
        return 0;
    switch (family) {
    case Z:
    case Tri:
        // Dividing by three alone would count the second side only from panel 3, yet in a Z fold
        // panel 1 already lies on it. With last page 7 the count is 2 + 7 / 3 = 4; with last page
        // 5 it is 1 + 5 / 3 = 2.
        return (last % 6 == 1 || last % 6 == 2) ? 2 + last / 3 : 1 + last / 3;
    case Menu:
        // Same correction for groups of eight: the second side begins at panel 2, not 4, so last
        // page 2 already gives two sides.
        return (last % 8 == 2 || last % 8 == 3) ? 2 + last / 4 : 1 + last / 4;
    default:
        return 1 + last / 4;
    }
}

// Only the first spread of a quarter fold is shifted, by half a sheet, which lines its single page
// up with the second page of the spread that follows.
V2DLtTranslate DocModelSpecialFolding::GetSpreadTranslation(int spreadNumber) const
{
    if (spreadNumber != 0)
        return V2DLtTranslate();
    const CSize sheet = GetPageDimensions();
    if (m_nFoldType == SideQuarterFold)
        return V2DLtTranslate(double(sheet.cx / 2), 0);
    if (m_nFoldType == TopQuarterFold)
        return V2DLtTranslate(0, double(sheet.cy / 2));
    return V2DLtTranslate();
}

// Counts both sides for Z, tri and menu folds, but the single printed side for a quarter fold. The
// fallback is 1 rather than 0 because callers divide by the result.
int DocModelSpecialFolding::GetPagesPerSheet() const
{
    switch (GetFamily()) {
    case Z:
    case Tri:
        return 6;
    case Quarter:
        return 4;
    case Menu:
        return 8;
    default:
        return 1;
    }
}

void DocModelSpecialFolding::CreateDefaultSpreads()
{
    // The master comes first because each page created below is attached to master 0. It is also
    // made for an unknown fold type, before the early return.
    InsertMasterSpread(0, CString(), false);
    IDornelDoc* document = GetDocument();
    const Family family = GetFamily();
    if (!document || family == None)
        return;
    const CSize sheet = GetPageDimensions();
    const LONG w = sheet.cx;
    const LONG h = sheet.cy;
    const bool top = IsTopVariant();
    // Panel k of a row of panels of size p across the sheet.
    auto panel = [&](LONG p, int k) {
        return top ? CRect(0, k * p, w, (k + 1) * p) : CRect(k * p, 0, (k + 1) * p, h);
    };
    std::vector<std::vector<CRect>> spreads;
    switch (family) {
    case Z: {
        const LONG p = top ? h / 3 : w / 3;
        // The number and order of pages must match GetSpreadOfPanel: 1, 2, 1, 2 here against its
        // table 0, 1, 1, 2, 3, 3. Rectangles start at the spread's own origin; the place on the
        // sheet comes from GetPanelTransform.
        spreads = {{panel(p, 0)}, {panel(p, 0), panel(p, 1)}, {panel(p, 0)}, {panel(p, 0), panel(p, 1)}};
        break;
    }
    case Tri: {
        const LONG p = top ? h / 3 : w / 3;
        spreads = {{panel(p, 0)}, {panel(p, 0)}, {panel(p, 0), panel(p, 1), panel(p, 2)}, {panel(p, 0)}};
        break;
    }
    case Quarter: {
        const CRect quarter(0, 0, w / 2, h / 2);
        // The inside pair opens downwards in the top variant and sideways in the side variant.
        const CRect next = top ? CRect(0, h / 2, w / 2, h) : CRect(w / 2, 0, w, h / 2);
        spreads = {{quarter}, {quarter, next}, {quarter}};
        break;
    }
    case Menu: {
        const LONG p = top ? h / 4 : w / 4;
        spreads = {{panel(p, 0), panel(p, 1)},
                   {panel(p, 0), panel(p, 1), panel(p, 2), panel(p, 3)},
                   {panel(p, 0), panel(p, 1)}};
        break;
    }
    default:
        break;
    }
    Spread* master = GetMasterSpread(0);
    for (const std::vector<CRect>& rects : spreads) {
        auto* spread = new Spread(document, -1);
        for (const CRect& rect : rects)
            spread->InsertPage(new Page(rect), master, -1);
        // A refused spread still belongs to this method and is deleted; spreads inserted before it
        // stay in the document.
        if (!document->InsertSpread(spread, -1)) {
            delete spread;
            return;
        }
    }
}

// Name and page count are ignored: every master is one panel. The index is clamped, so a value too
// large inserts after the last master.
PagePosition DocModelSpecialFolding::InsertMasterSpread(int masterIndex, const CString&, bool)
{
    IDornelDoc* document = GetDocument();
    if (!document)
        return PagePosition();
    const CSize size = GetPageSize();
    auto* spread = new Spread(document, -1);
    auto* page = new Page(CRect(0, 0, size.cx, size.cy));
    page->SetLayout(GetLayout());
    spread->InsertPage(page, nullptr, -1);
    if (!document->InsertMasterSpread(spread, std::clamp(masterIndex, 0, GetMasterSpreadCount()))) {
        delete spread;
        return PagePosition();
    }
    return PagePosition(spread, -1, nullptr, nullptr, nullptr, nullptr, true);
}

PagePosition DocModelSpecialFolding::DeleteMasterSpread(int masterIndex)
{
    return RemoveMasterSpread(masterIndex);
}

// The transform applies to the whole spread, so panels sharing a spread must get the same one, as
// Z panels 4 and 5 do. The exception is panels 0 and 1 of a menu fold, which are clipped and
// placed one at a time.
V2DLtGeneral DocModelSpecialFolding::GetPanelTransform(int panel) const
{
    const CSize sheet = GetPageDimensions();
    const long long w = sheet.cx;
    const long long h = sheet.cy;
    const bool top = IsTopVariant();
    switch (GetFamily()) {
    case Z:
        if (panel == 0)
            return top ? TurnAndMove(w, h / 3) : Move(w * 2 / 3, 0);
        if (panel == 3)
            return top ? Move(0, h * 2 / 3) : Move(w * 2 / 3, 0);
        if (panel >= 4)
            return top ? TurnAndMove(w, h) : V2DLtGeneral();
        return V2DLtGeneral();
    case Tri:
        if (panel == 0)
            return top ? TurnAndMove(w, h / 3) : Move(w * 2 / 3, 0);
        if (panel == 1)
            return top ? TurnAndMove(w, h) : V2DLtGeneral();
        if (panel == 5)
            return top ? Move(0, h / 3) : Move(w / 3, 0);
        return V2DLtGeneral();
    case Menu:
        if (panel == 0)
            return top ? TurnAndMove(w, h / 4) : Move(w * 3 / 4, 0);
        // Page 1 begins a quarter down its spread, so the offset is a quarter beyond the sheet: y
        // from h/4 to h/2 turns into 5h/4 - y, from 3h/4 to h. The side variant moves left by w/4
        // for the same reason.
        if (panel == 1)
            return top ? TurnAndMove(w, h * 5 / 4) : Move(-(w / 4), 0);
        if (panel >= 6)
            return top ? Move(0, h / 4) : Move(w / 4, 0);
        return V2DLtGeneral();
    case Quarter:
        if (panel == 0)
            return Move(w / 2, h / 2);
        // Panels 1 and 2 share the second transform in each variant, being one spread.
        if (m_nFoldType == SideQuarterFold)
            return panel == 3 ? Move(0, h / 2) : TurnAndMove(w, h / 2);
        return panel == 3 ? TurnAndMove(w, h / 2) : TurnAndMove(w / 2, h);
    default:
        return V2DLtGeneral();
    }
}

// Appends to the array without clearing it. A side out of range leaves both the array and the
// remembered bleed untouched.
bool DocModelSpecialFolding::GetSheetPlacements(PlacementArray& placements, int sheet, int bleed)
{
    if (sheet < 0 || sheet >= GetSheetCount())
        return false;
    m_nBleed = bleed;
    const Family family = GetFamily();
    const int perSheet = GetPagesPerSheet();
    // Two sides share a group except in a quarter fold. Side 3 of a Z fold has base 6 * (3 / 2) =
    // 6, and its entries 1 and 3 name pages 7 and 9.
    const int base = family == Quarter ? perSheet * sheet : perSheet * (sheet / 2);
    const bool top = IsTopVariant();
    bool placed = false;
    for (const PanelPlacement& entry : PanelsOfSheet(family, sheet % 2 == 1, m_nFoldType)) {
        const int pageIndex = base + entry.page;
        const int spreadIndex = GetSpreadOfPanel(pageIndex);
        Spread* spread = spreadIndex >= 0 ? GetSpread(spreadIndex) : nullptr;
        // A group that lacks some of its pages still prints the spreads it has; the result is
        // false only if none was found.
        if (!spread)
            continue;
        Placement placement;
        placement.m_pSpread = spread;
        if (entry.pageAlone) {
            int within = -1;
            FindPageSpread(pageIndex, false, within);
            placement.m_Clip = spread->GetPageRect(within);
        } else {
            placement.m_Clip = spread->GetPagesRect();
        }
        placement.m_Transform = GetPanelTransform(entry.panel);
        GrowClipEdges(placement.m_Clip, top ? entry.topEdges : entry.sideEdges, bleed);
        placements.push_back(placement);
        placed = true;
    }
    return placed;
}

bool DocModelSpecialFolding::GetPagePlacements(PlacementArray& placements, int pageIndex, int bleed)
{
    // Also turns away an unknown fold type, for which every page gives -1.
    if (GetSpreadOfPanel(pageIndex) < 0)
        return false;
    m_nBleed = bleed;
    int within = -1;
    Spread* spread = FindPageSpread(pageIndex, false, within);
    if (!spread)
        return false;
    Placement placement;
    placement.m_pSpread = spread;
    // The clip is the bare page rectangle; unlike in GetSheetPlacements, the bleed is recorded but
    // does not grow it.
    placement.m_Clip = spread->GetPageRect(within);
    placement.m_Transform = GetPanelTransform(pageIndex % GetPagesPerSheet());
    placements.push_back(placement);
    return true;
}

void DocModelSpecialFolding::Serialize(CArchive& ar)
{
    // The same sequence serves loading and storing, so reordering these calls would make existing
    // archives unreadable.
    VCFF::SerializeSchema(ar, 0, kSpecialFoldingSchema);
    DocModel::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool DocModelSpecialFolding::ExchangeProperties(PropertyExchange& ex)
{
    DocModel::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
