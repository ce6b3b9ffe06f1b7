#include "platform/story/atts/CTabStops.h"

#include <QVector>
#include <algorithm>
#include <cmath>

#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/story/atts/TabStopRows.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace Story {

IMPLEMENT_SERIAL(CTabStops, CAtt, 0)

void CTabStops::Add(const CTabStop& stop)
{
    TabStopRows::Insert(m_stops, stop);
}

bool CTabStops::RemoveAt(int position)
{
    auto it = std::find_if(m_stops.begin(), m_stops.end(),
                           [position](const CTabStop& s) { return s.position == position; });
    if (it == m_stops.end())
        return false;
    m_stops.erase(it);
    return true;
}

const CTabStop* CTabStops::FindAfter(int x) const
{
    auto it = std::upper_bound(m_stops.begin(), m_stops.end(), x,
                               [](int p, const CTabStop& s) { return p < s.position; });
    return it == m_stops.end() ? nullptr : &*it;
}

size_t CTabStops::GetHash() const
{
    size_t h = 0x7AB5;
    for (const CTabStop& s : m_stops)
        h = HashCombine(h, s.GetHash());
    return h;
}

bool CTabStops::IsEqual(const CAtt& other) const
{
    return m_stops == static_cast<const CTabStops&>(other).m_stops;
}

bool CTabStops::IsScalable(double sx, double) const
{
    return !m_stops.empty() && sx != 1.0;
}

Kernel::CPtr<CAtt> CTabStops::MakeScaled(double sx, double) const
{
    auto* scaled = new CTabStops;
    for (CTabStop s : m_stops) {
        const double x = std::round(s.position * sx);
        s.position = x >= 2147483647.0 ? 2147483647 : x <= -2147483648.0 ? -2147483647 - 1 : int(x);
        scaled->Add(s);
    }
    return Kernel::CPtr<CAtt>(scaled);
}

// Schema 0: the count of stops and each stop, in increasing order of
// position.
const AttributeTable<CTabStops>& CTabStops::GetAttributeTable()
{
    using Self = CTabStops;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CTabStops), nullptr,
        Attr::Field(&Self::m_stops, u"Tab", TabStopRows::Stops<true>{}, std::vector<CTabStop>(), Attr::Stored));
    return table;
}

void CTabStops::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CTabStops::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [&] { return CAtt::ExchangeProperties(ex); });
}

} // namespace Story
