/*
 * Keeps the guides of one direction for a layer as an ordered list of positions with visible
 * flags, and draws and stores them. Each edit changes the list and then has the strip of the
 * spread around the guide redrawn; without an owner on a spread the list changes and no redraw
 * follows. Adding and inserting look for the position first, so neither creates a second guide
 * there. Archive and property form both run through one attribute table, whose two value kinds
 * hold the format details.
 */
#include "model/Guides.h"

#include "model/AttributeRows.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "model/SpreadRect.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CPenSession.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

#include <algorithm>

IMPLEMENT_SERIAL(Guides, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kSchema = 0;
// A stored guide: its position (4 bytes) and its visible flag (1 byte).
constexpr ULONGLONG kStoredGuideSize = 5;

// Null for no owner, and for a layer whose parent is not a Spread. The const_cast is there only to
// call GetSpread.
Spread* SpreadOf(const Layer* layer)
{
    return layer ? dynamic_cast<Spread*>(const_cast<Layer*>(layer)->GetSpread()) : nullptr;
}

// A line across the rectangle at the position, its far edge left out.
void DrawLine(VorelGDI::CRenderContextStack& context, const CRect& rect, int position, bool vertical)
{
    POINT line[2];
    if (vertical) {
        line[0] = {position, rect.top};
        line[1] = {position, rect.bottom - 1};
    } else {
        line[0] = {rect.left, position};
        line[1] = {rect.right - 1, position};
    }
    context.Polyline(line, 2);
}

} // namespace

void Guides::SetDirection(bool vertical)
{
    m_bVertical = vertical ? 1 : 0;
    m_nInitialised = 1;
}

bool Guides::GetPosition(int index, int& position) const
{
    if (index < 0 || index >= GetCount())
        return false;
    position = m_Guides[static_cast<std::size_t>(index)].m_nPosition;
    return true;
}

bool Guides::IsVisibleAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return false;
    return m_Guides[static_cast<std::size_t>(index)].m_bVisible != 0;
}

bool Guides::FindGuide(int position, int& index) const
{
    // The first match in list order answers; index is left alone when there is none.
    for (std::size_t i = 0; i < m_Guides.size(); ++i) {
        if (m_Guides[i].m_nPosition == position) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// Answers true for a position already taken as well, and leaves that guide as it is, hidden or
// not. InsertGuide answers false in the same case.
bool Guides::AddGuide(int position)
{
    int existing = 0;
    if (FindGuide(position, existing))
        return true;
    m_Guides.push_back(Guide{position, 1});
    InvalidateStrip(position, position);
    return true;
}

bool Guides::InsertGuide(int index, int position, bool visible)
{
    int existing = 0;
    if (FindGuide(position, existing))
        return false;
    // An index out of range, such as -1, appends.
    const auto at = index < 0 || index >= GetCount() ? m_Guides.end() : m_Guides.begin() + index;
    m_Guides.insert(at, Guide{position, visible ? 1 : 0});
    InvalidateStrip(position, position);
    return true;
}

bool Guides::RemoveGuide(int index)
{
    if (index < 0 || index >= GetCount())
        return false;
    const auto at = m_Guides.begin() + index;
    // Read before the erase, which invalidates the iterator; the redraw comes after it, when the
    // guide is out of the list.
    const int position = at->m_nPosition;
    m_Guides.erase(at);
    InvalidateStrip(position, position);
    return true;
}

bool Guides::RemoveGuideAtPosition(int position)
{
    int index = 0;
    return FindGuide(position, index) && RemoveGuide(index);
}

void Guides::RemoveAll()
{
    // Removes one guide at a time so that the strip of each is redrawn.
    while (!m_Guides.empty())
        RemoveGuide(0);
}

// Does not look for another guide at the new position, unlike AddGuide. Moving to the same
// position succeeds without a redraw.
bool Guides::MoveGuide(int index, int position)
{
    if (index < 0 || index >= GetCount())
        return false;
    Guide& guide = m_Guides[static_cast<std::size_t>(index)];
    if (guide.m_nPosition != position) {
        const int old = guide.m_nPosition;
        guide.m_nPosition = position;
        // One strip covers the old place, the new one and all between.
        InvalidateStrip(old, position);
    }
    return true;
}

bool Guides::SetVisible(int position, bool visible)
{
    int index = 0;
    if (!FindGuide(position, index))
        return false;
    Guide& guide = m_Guides[static_cast<std::size_t>(index)];
    // The flag is an int, so it is compared as a bool; setting the state it already has causes no
    // redraw.
    if ((guide.m_bVisible != 0) != visible) {
        guide.m_bVisible = visible ? 1 : 0;
        InvalidateStrip(position, position);
    }
    return true;
}

bool Guides::IsVisible(int position) const
{
    int index = 0;
    return FindGuide(position, index) && IsVisibleAt(index);
}

void Guides::InvalidateAll()
{
    for (const auto& guide : m_Guides)
        InvalidateStrip(guide.m_nPosition, guide.m_nPosition);
}

// The strip runs over the full extent of the pages along the guide and is widened by the margin
// across it. A vertical guide moved from 300 to 100 with margin 5 gives left 95 and right 305; the
// order of the two positions does not matter.
bool Guides::GetStripRect(int p1, int p2, CRect& strip) const
{
    const Spread* spread = SpreadOf(m_pOwner);
    if (!spread)
        return false;
    const CRect pages = SpreadRect::GetPagesRect(*spread);
    const int lo = std::min(p1, p2) - m_nInvalidationMargin;
    const int hi = std::max(p1, p2) + m_nInvalidationMargin;
    if (IsVertical())
        strip = CRect(lo, pages.top, hi, pages.bottom);
    else
        strip = CRect(pages.left, lo, pages.right, hi);
    return true;
}

void Guides::InvalidateStrip(int p1, int p2) const
{
    CRect strip;
    if (GetStripRect(p1, p2, strip))
        SpreadRect::Redraw(SpreadOf(m_pOwner), strip);
}

DWORD Guides::GetGuideColour()
{
    // Stays the default when there are no application attributes to ask.
    DWORD colour = DefaultColour;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(u"Guide Colour", colour);
    return colour;
}

void Guides::Draw(VorelGDI::CRenderContextStack& context, const CRect& rect)
{
    if (!m_pOwner)
        return;
    // The session has to live until the loop ends: DrawLine gets no pen of its own and draws
    // through the context the session was opened on.
    VorelGDI::CPenSession pen(context, VorelGDI::CSurfacePen(1, 1, GetGuideColour()));
    for (const auto& guide : m_Guides) {
        if (guide.m_bVisible)
            DrawLine(context, rect, guide.m_nPosition, IsVertical());
    }
}

namespace {

// The direction: an int used as a bool, always in the property form (a
// missing key reads as horizontal), a bool in the archive.
struct Direction : Attr::PlainValue<int>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        // Loading starts from the default, so a value left by an earlier state of the object
        // cannot show through.
        int vertical = ex.IsStoring() ? value : def;
        ExchangeAlways(ex, key, vertical, def);
        // Brings a nonzero value to 1, so a stored 5 reads as 1.
        value = vertical != 0 ? 1 : 0;
        return true;
    }
    void Serialize(CArchive& ar, int& value) const { VCFF::SerializeAsBool(ar, value); }
    // Gives a direction that differs from the default: 1 for 0, and 0 for anything else.
    int Other(const int& def, int) const { return def != 0 ? 0 : 1; }
};

// The guides in order: a "_item" child each under the key, left out when
// there are none, each item's missing values the defaults; a count and
// each guide's position and flag in the archive.
struct GuideList : Attr::PlainValue<std::vector<Guides::Guide>>
{
    using List = std::vector<Guides::Guide>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, List& value, const List&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (value.empty())
                return true;
            IClassProperty* list = node->AddChild(key);
            for (const Guides::Guide& guide : value) {
                IClassProperty* item = list->AddChild(u"_item");
                WriteIntPropertyDefault(item, u"Guide", guide.m_nPosition, 0);
                WriteIntPropertyDefault(item, u"Visible", guide.m_bVisible, 1);
            }
            return true;
        }
        // The list is built aside and then replaces the old one, so a missing key leaves no guides
        // instead of the former ones.
        List read;
        if (IClassProperty* list = node->FindChild(key)) {
            QVector<IClassProperty*> items;
            list->GetChildren(u"_item", items);
            for (IClassProperty* item : items) {
                Guides::Guide guide;
                CP_GetIntDefault(item, u"Guide", guide.m_nPosition, 0);
                CP_GetIntDefault(item, u"Visible", guide.m_bVisible, 1);
                read.push_back(guide);
            }
        }
        value = std::move(read);
        return true;
    }
    void Serialize(CArchive& ar, List& value) const
    {
        if (ar.IsStoring()) {
            int count = static_cast<int>(value.size());
            VCFF::SerializeAsDWord(ar, count);
            for (Guides::Guide& guide : value) {
                VCFF::SerializeAsDWord(ar, guide.m_nPosition);
                VCFF::SerializeAsBool(ar, guide.m_bVisible);
            }
            return;
        }
        DWORD count = 0;
        ar >> count;
        // Checked before the list is allocated, so a damaged count cannot ask for more memory than
        // the archive could fill. With 12 bytes left at most 2 guides fit, and a count of 3
        // throws.
        if (count > ar.GetRemaining() / kStoredGuideSize)
            throw CArchiveException(CArchiveException::badIndex);
        // Read into a local list, so an exception halfway leaves the guides unchanged.
        List read(count);
        for (Guides::Guide& guide : read) {
            VCFF::SerializeAsDWord(ar, guide.m_nPosition);
            VCFF::SerializeAsBool(ar, guide.m_bVisible);
        }
        value = std::move(read);
    }
    // Adds two guides to the default, so the result always differs from it, and the seed keeps
    // results apart. From an empty list seed 0 gives 1000 visible and -500 hidden, seed 1 gives
    // 2000 and -501.
    List Other(const List& def, int seed) const
    {
        List other = def;
        other.push_back({1000 * (seed + 1), 1});
        other.push_back({-500 - seed, 0});
        return other;
    }
};

} // namespace

// Schema 0: the direction, then the guides. The owner and the margin
// belong to the layer and are not stored.
const AttributeTable<Guides>& Guides::GetAttributeTable()
{
    using namespace Attr;
    using Self = Guides;
    // The rows fix the order of the archive data, so exchanging them would make stored guides
    // unreadable.
    static const AttributeTable<Self> table(RUNTIME_CLASS(Guides), nullptr,
                                            Field(&Self::m_bVertical, u"IsVert", Direction{}, 0, Stored),
                                            Field(&Self::m_Guides, u"Guides", GuideList{}, GuideList::List(), Stored));
    return table;
}

void Guides::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, schema);
    // Set after storing as well as after reading, whereas ExchangeProperties sets it only on
    // loading.
    m_nInitialised = 1;
}

bool Guides::ExchangeProperties(PropertyExchange& ex)
{
    // The result of the exchange is not passed on; the caller gets true in either case.
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsLoading())
        m_nInitialised = 1;
    return true;
}

// Draws a line that need not belong to a Guides list, across the spread's whole pages rectangle
// and in the same colour as stored guides.
void DrawGuideLine(VorelGDI::CRenderContextStack& context, Spread* spread, int position, bool vertical,
                   bool exclusiveOr)
{
    if (!spread)
        return;
    (void)exclusiveOr;
    const CRect pages = SpreadRect::GetPagesRect(*spread);
    VorelGDI::CPenSession pen(context, VorelGDI::CSurfacePen(1, 1, Guides::GetGuideColour()));
    DrawLine(context, pages, position, vertical);
}
