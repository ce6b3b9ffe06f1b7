#include "platform/story/atts/CTabStopsDelta.h"

#include <algorithm>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PaintRows.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/story/atts/TabStopRows.h"

namespace Story {

IMPLEMENT_SERIAL(CTabStopsDelta, CAttEdit, 0)

void CTabStopsDelta::Remove(int position)
{
    TabStopRows::Insert(m_removed, position);
    std::erase_if(m_added, [position](const CTabStop& s) { return s.position == position; });
}

void CTabStopsDelta::Add(const CTabStop& stop)
{
    TabStopRows::Insert(m_added, stop);
}

Kernel::CPtr<CTabStopsDelta> CTabStopsDelta::Difference(const CTabStops* to, const CTabStops* from)
{
    Kernel::CPtr<CTabStopsDelta> delta(new CTabStopsDelta);
    const CTabStops empty;
    if (!to)
        to = &empty;
    if (!from)
        from = &empty;
    for (const CTabStop& s : from->GetStops()) {
        const auto& t = to->GetStops();
        if (std::none_of(t.begin(), t.end(), [&s](const CTabStop& x) { return x.position == s.position; }))
            delta->Remove(s.position);
    }
    for (const CTabStop& s : to->GetStops()) {
        const auto& f = from->GetStops();
        if (std::find(f.begin(), f.end(), s) == f.end())
            delta->Add(s);
    }
    return delta;
}

Kernel::CPtr<const CAtt> CTabStopsDelta::ApplyTo(const CAtt* current) const
{
    auto* result = new CTabStops;
    Kernel::CPtr<const CAtt> held(result);
    if (const auto* stops = dynamic_cast<const CTabStops*>(current); stops && !m_bRemoveAll)
        *result = *stops;
    for (int p : m_removed)
        result->RemoveAt(p);
    for (const CTabStop& s : m_added)
        result->Add(s);
    if (result->GetSize() == 0)
        return Kernel::CPtr<const CAtt>(); // no stops is the default
    return held;
}

Kernel::CPtr<const CAttEdit> CTabStopsDelta::Then(const CAttEdit& later) const
{
    const auto* next = dynamic_cast<const CTabStopsDelta*>(&later);
    if (!next)
        throw std::invalid_argument("composing a tab-stop delta with another kind of edit");
    if (next->m_bRemoveAll)
        return Kernel::CPtr<const CAttEdit>(next);
    auto* both = new CTabStopsDelta(*this);
    Kernel::CPtr<const CAttEdit> held(both);
    for (int p : next->m_removed)
        both->Remove(p);
    for (const CTabStop& s : next->m_added)
        both->Add(s);
    return held;
}

bool CTabStopsDelta::IsSatisfiedBy(const CAtt* current) const
{
    const Kernel::CPtr<const CAtt> after = ApplyTo(current);
    const auto* stops = dynamic_cast<const CTabStops*>(current);
    const bool currentEmpty = !stops || stops->GetSize() == 0;
    if (!after)
        return currentEmpty;
    return stops && *after == *stops;
}

size_t CTabStopsDelta::GetHash() const
{
    size_t h = HashCombine(0x7AB6, m_bRemoveAll ? 1 : 0);
    for (int p : m_removed)
        h = HashCombine(h, size_t(unsigned(p)));
    for (const CTabStop& s : m_added)
        h = HashCombine(h, s.GetHash());
    return h;
}

bool CTabStopsDelta::IsEqual(const CAtt& other) const
{
    const auto& o = static_cast<const CTabStopsDelta&>(other);
    return m_bRemoveAll == o.m_bRemoveAll && m_removed == o.m_removed && m_added == o.m_added;
}

// Schema 0: the switch that removes them all, the removed positions (a
// count and a long each), then the added stops (a count and each stop).
// The property form has a "Remove" child per removed position and a "Tab"
// child per added stop.
const AttributeTable<CTabStopsDelta>& CTabStopsDelta::GetAttributeTable()
{
    using namespace Attr;
    using Self = CTabStopsDelta;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CTabStopsDelta), nullptr,
        Field(&Self::m_bRemoveAll, u"RemoveAll", VorelGDI::PaintRows::Flag{}, false, Stored),
        Field(&Self::m_removed, u"Remove", TabStopRows::Positions{}, std::vector<int>(), Stored),
        Field(&Self::m_added, u"Tab", TabStopRows::Stops<false>{}, std::vector<CTabStop>(), Stored));
    return table;
}

void CTabStopsDelta::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CTabStopsDelta::ExchangeProperties(PropertyExchange& ex)
{
    // A missing key gives the default whether or not the pass fills them.
    return Attributes::ExchangeWhole(ex, *this, true, &CTabStopsDelta::ExchangeValues);
}

bool CTabStopsDelta::ExchangeValues(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

} // namespace Story
