/*
 * Holds a page's margins, column and row counts, gaps and grid guides, and stores them either in a
 * binary archive with a schema number or as named properties. MakeGridGuides derives the guides
 * from the other fields, but they are stored as they stand and not recomputed on loading. Both
 * readers build a separate array of guides and swap it in at the end, so a failure part way
 * through leaves the earlier guides in place.
 */
#include "model/settings/Layout.h"

#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(Layout, VCObject, VERSIONABLE_SCHEMA | 0)

namespace {

// Two flags and three longs: what each stored grid guide takes at least.
constexpr UINT kStoredGuideSize = 2 + 3 * 4;

} // namespace

// The order of these calls is the stored format. A field added here also changes the least size in
// kStoredGuideSize, on which the count check in SerializeGridGuides rests.
void CGridGuides::Serialize(CArchive& ar)
{
    VCFF::Serialize(ar, m_Visible);
    VCFF::Serialize(ar, m_Column);
    VCFF::Serialize(ar, m_XCoordinate);
    VCFF::Serialize(ar, m_YCoordinate);
    VCFF::Serialize(ar, m_Gap);
}

bool CGridGuides::ExchangeProperties(PropertyExchange& ex)
{
    Exchange(ex, u"Visible", m_Visible, true);
    Exchange(ex, u"Column", m_Column, true);
    Exchange(ex, u"XCoordinate", m_XCoordinate, 0);
    Exchange(ex, u"YCoordinate", m_YCoordinate, 0);
    Exchange(ex, u"Gap", m_Gap, 0);
    return true;
}

void CGridGuides::Draw(VorelGDI::CRenderContextStack& context, const CRect& page) const
{
    auto line = [&](LONG offset) {
        POINT points[2];
        if (m_Column) {
            const LONG x = page.left + offset;
            points[0] = {x, page.top};
            points[1] = {x, page.bottom};
        } else {
            const LONG y = page.top + offset;
            points[0] = {page.left, y};
            points[1] = {page.right, y};
        }
        context.Polyline(points, 2);
    };
    // A guide uses one coordinate, chosen by its direction, and ignores the other. m_Visible is
    // not looked at here, so that choice is the caller's.
    const LONG at = m_Column ? m_XCoordinate : m_YCoordinate;
    line(at);
    // With a gap of 0 the second line would fall on the first.
    if (m_Gap != 0)
        line(at + m_Gap);
}

Layout::Layout(const Layout& other) : VCObject()
{
    *this = other;
}

Layout& Layout::operator=(const Layout& other)
{
    if (this == &other)
        return *this;
    m_Margins = other.m_Margins;
    m_Columns = other.m_Columns;
    m_Rows = other.m_Rows;
    m_ColGap = other.m_ColGap;
    m_RowGap = other.m_RowGap;
    m_Mirror = other.m_Mirror;
    m_Bleed = other.m_Bleed;
    m_CentreGuides = other.m_CentreGuides;
    m_GridGuides = other.m_GridGuides;
    return *this;
}

bool Layout::operator==(const Layout& other) const
{
    // The guides are compared in order, so two layouts with the same guides in a different order
    // are unequal.
    return EqualRect(m_Margins, other.m_Margins) && m_Columns == other.m_Columns && m_Rows == other.m_Rows &&
           m_ColGap == other.m_ColGap && m_RowGap == other.m_RowGap && m_Mirror == other.m_Mirror &&
           m_Bleed == other.m_Bleed && m_CentreGuides == other.m_CentreGuides &&
           m_GridGuides == other.m_GridGuides;
}

bool Layout::HasMargins() const
{
    return m_Margins.left != 0 || m_Margins.top != 0 || m_Margins.right != 0 || m_Margins.bottom != 0;
}

CGridGuides* Layout::GetGridGuide(int index)
{
    // An index out of range gives null here, while inserting and removing throw.
    return index >= 0 && index < GetGridGuideCount() ? &m_GridGuides[static_cast<std::size_t>(index)] : nullptr;
}

const CGridGuides* Layout::GetGridGuide(int index) const
{
    return const_cast<Layout*>(this)->GetGridGuide(index);
}

void Layout::Serialize(CArchive& ar)
{
    // Fields are read in the order in which the schemas added them, which is why the row gap comes
    // after the guides. A new field belongs at the end behind a higher schema number, or older
    // archives would be misread. m_CentreGuides is not in this format and keeps its value on
    // loading.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    VCFF::Serialize(ar, static_cast<RECT&>(m_Margins));
    VCFF::Serialize(ar, m_Columns);
    VCFF::Serialize(ar, m_Rows);
    VCFF::Serialize(ar, m_ColGap);
    VCFF::Serialize(ar, m_Mirror);
    // Older schemas leave what they lack as it was.
    if (schema >= 1)
        SerializeGridGuides(ar, m_GridGuides);
    if (schema >= 2)
        VCFF::Serialize(ar, m_RowGap);
    if (schema >= 3)
        VCFF::Serialize(ar, m_Bleed);
}

void Layout::InsertGridGuide(const CGridGuides& guide, int index)
{
    // An index equal to the count is allowed and appends the guide.
    if (index < 0 || index > GetGridGuideCount())
        throw CInvalidArgException();
    m_GridGuides.insert(m_GridGuides.begin() + index, guide);
}

void Layout::RemoveGridGuide(int index)
{
    if (index < 0 || index >= GetGridGuideCount())
        throw CInvalidArgException();
    m_GridGuides.erase(m_GridGuides.begin() + index);
}

namespace {

// Guide i of n lies on the centre line of the gap after column i; the
// divisions truncate as the page margins dialog always has.
void AddGapGuides(CGridGuidesArray& guides, bool column, LONG count, LONG length, LONG gap, LONG before,
                  LONG after)
{
    // A single column or row has no gap to mark.
    if (count < 2)
        return;
    // One extra gap makes every column, with the gap after it, take an equal share of the span.
    // The 64-bit type keeps the product i * span below from overflowing a LONG.
    const long long span = static_cast<long long>(length) + gap - after - before;
    for (LONG i = 1; i < count; ++i) {
        CGridGuides guide;
        guide.m_Column = column;
        // For a page of 1000 with margins of 100, three columns and a gap of 20, the span is 820.
        // Guide 1 gets 273 - 10 + 100 = 363, and guide 2 gets 546 - 10 + 100 = 636.
        const LONG at = static_cast<LONG>(i * span / count - gap / 2 + before);
        (column ? guide.m_XCoordinate : guide.m_YCoordinate) = at;
        guide.m_Gap = gap;
        guides.push_back(guide);
    }
}

} // namespace

void Layout::MakeGridGuides(LONG pageWidth, LONG pageHeight)
{
    // Column guides come first, then row guides. The swap discards all earlier guides, including
    // those added with InsertGridGuide.
    CGridGuidesArray guides;
    AddGapGuides(guides, true, m_Columns, pageWidth, m_ColGap, m_Margins.left, m_Margins.right);
    AddGapGuides(guides, false, m_Rows, pageHeight, m_RowGap, m_Margins.top, m_Margins.bottom);
    m_GridGuides.swap(guides);
}

void SerializeGridGuides(CArchive& ar, CGridGuidesArray& guides)
{
    // The list has a schema number of its own, apart from the layout's.
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        DWORD count = static_cast<DWORD>(guides.size());
        VCFF::Serialize(ar, count);
        for (CGridGuides& guide : guides)
            guide.Serialize(ar);
        return;
    }
    DWORD count = 0;
    VCFF::Serialize(ar, count);
    // The count comes from the archive, so it is checked before any memory is taken for it. With
    // 140 bytes remaining, 10 guides of 14 bytes pass and a count of 11 throws.
    if (count > ar.GetRemaining() / kStoredGuideSize)
        throw CArchiveException(CArchiveException::badIndex);
    CGridGuidesArray read(count);
    for (CGridGuides& guide : read)
        guide.Serialize(ar);
    guides.swap(read);
}

bool Layout::ExchangeProperties(PropertyExchange& ex)
{
    static constexpr RECT noMargins{0, 0, 0, 0};
    Exchange(ex, u"Margins", m_Margins, noMargins);
    // One column and one row are the defaults, for which MakeGridGuides makes no guides.
    Exchange(ex, u"Columns", m_Columns, 1);
    Exchange(ex, u"Rows", m_Rows, 1);
    Exchange(ex, u"ColGap", m_ColGap, 0);
    Exchange(ex, u"RowGap", m_RowGap, 0);
    Exchange(ex, u"Mirror", m_Mirror, false);
    Exchange(ex, u"Bleed", m_Bleed, 0);
    Exchange(ex, u"CentreGuides", m_CentreGuides, false);
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        // A layout without guides writes no list unless the node asks for all values.
        if (m_GridGuides.empty() && !node->WritesAllValues())
            return true;
        IClassProperty* list = node->AddChild(u"GridGuides");
        for (CGridGuides& guide : m_GridGuides) {
            PropertyExchange item = ex.Child(list->AddChild(u"_item"));
            guide.ExchangeProperties(item);
        }
        return true;
    }
    IClassProperty* list = node->FindChild(u"GridGuides");
    // A missing list leaves the guides as they are, even in a whole read.
    if (!list)
        return true;
    QVector<IClassProperty*> items;
    list->GetChildren(u"_item", items);
    // Every guide starts with its default values, and its properties are then read over them. The
    // array has one entry for each "_item" child, in the order the node returns them.
    CGridGuidesArray guides(static_cast<std::size_t>(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        PropertyExchange item = ex.Child(items[i]);
        guides[static_cast<std::size_t>(i)].ExchangeProperties(item);
    }
    m_GridGuides.swap(guides);
    return true;
}
