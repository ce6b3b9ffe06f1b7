#include "platform/story/atts/CTabStopsDelta.h"

#include <QVector>
#include <algorithm>
#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/CTabStops.h"

namespace Story {

IMPLEMENT_SERIAL(CTabStopsDelta, CAttEdit, 0)

void CTabStopsDelta::Remove(int position)
{
    auto it = std::lower_bound(m_removed.begin(), m_removed.end(), position);
    if (it == m_removed.end() || *it != position)
        m_removed.insert(it, position);
    std::erase_if(m_added, [position](const CTabStop& s) { return s.position == position; });
}

void CTabStopsDelta::Add(const CTabStop& stop)
{
    if (!stop.IsValid())
        throw std::invalid_argument("tab stop type or leader out of range");
    auto it = std::lower_bound(m_added.begin(), m_added.end(), stop.position,
                               [](const CTabStop& s, int p) { return s.position < p; });
    if (it != m_added.end() && it->position == stop.position)
        *it = stop;
    else
        m_added.insert(it, stop);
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

void CTabStopsDelta::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << m_bRemoveAll;
        ar.WriteCount(m_removed.size());
        for (int p : m_removed)
            ar << LONG(p);
        ar.WriteCount(m_added.size());
        for (CTabStop& s : m_added)
            s.Serialize(ar);
        return;
    }
    CTabStopsDelta read;
    ar >> read.m_bRemoveAll;
    ULONGLONG count = ar.ReadCount(4);
    if (count > ULONGLONG(CTabStops::kMaxStops))
        throw CArchiveException(CArchiveException::badIndex);
    for (ULONGLONG i = 0; i < count; ++i) {
        LONG p = 0;
        ar >> p;
        read.Remove(p);
    }
    count = ar.ReadCount(8);
    if (count > ULONGLONG(CTabStops::kMaxStops))
        throw CArchiveException(CArchiveException::badIndex);
    for (ULONGLONG i = 0; i < count; ++i) {
        CTabStop s;
        s.Serialize(ar);
        read.Add(s);
    }
    *this = read;
}

// The flag, then a "Remove" child per removed position and a "Tab" child per
// added stop.
bool CTabStopsDelta::ExchangeProperties(PropertyExchange& ex)
{
    // A missing key gives the default whether or not the pass fills them.
    return Attributes::ExchangeWhole(ex, *this, true, &CTabStopsDelta::ExchangeValues);
}

bool CTabStopsDelta::ExchangeValues(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (!VorelGDI::Props::Exchange(ex, CString(u"RemoveAll"), m_bRemoveAll, false))
        return false;
    if (ex.IsStoring()) {
        for (int p : m_removed)
            node->AddChild(CString(u"Remove"))->SetValue(CString(u"Position"), CVariant(p));
        for (const CTabStop& s : m_added)
            s.WriteProperties(node->AddChild(CString(u"Tab")));
        return true;
    }
    CVariant v;
    QVector<IClassProperty*> children;
    node->GetChildren(CString(u"Remove"), children);
    if (children.size() > CTabStops::kMaxStops)
        return false;
    for (IClassProperty* child : children) {
        int p = 0;
        if (!child->GetValue(CString(u"Position"), v) || !v.ToInt(p))
            return false;
        Remove(p);
    }
    children.clear();
    node->GetChildren(CString(u"Tab"), children);
    if (children.size() > CTabStops::kMaxStops)
        return false;
    for (IClassProperty* child : children) {
        CTabStop s;
        if (!s.ReadProperties(child))
            return false;
        Add(s);
    }
    return true;
}

} // namespace Story
