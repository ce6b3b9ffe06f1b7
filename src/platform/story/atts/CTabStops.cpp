#include "platform/story/atts/CTabStops.h"

#include <QVector>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace Story {

IMPLEMENT_SERIAL(CTabStops, CAtt, 0)

void CTabStops::Add(const CTabStop& stop)
{
    if (!stop.IsValid())
        throw std::invalid_argument("tab stop type or leader out of range");
    auto it = std::lower_bound(m_stops.begin(), m_stops.end(), stop.position,
                               [](const CTabStop& s, int p) { return s.position < p; });
    if (it != m_stops.end() && it->position == stop.position)
        *it = stop;
    else
        m_stops.insert(it, stop);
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

void CTabStops::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar.WriteCount(m_stops.size());
        for (CTabStop& s : m_stops)
            s.Serialize(ar);
        return;
    }
    const ULONGLONG count = ar.ReadCount(8);
    if (count > ULONGLONG(kMaxStops))
        throw CArchiveException(CArchiveException::badIndex);
    std::vector<CTabStop> stops;
    stops.resize(size_t(count));
    for (size_t i = 0; i < stops.size(); ++i) {
        stops[i].Serialize(ar);
        if (i > 0 && stops[i - 1].position >= stops[i].position)
            throw CArchiveException(CArchiveException::badIndex);
    }
    m_stops = std::move(stops);
}

bool CTabStops::GetProperties(IClassProperty* node)
{
    if (!CAtt::GetProperties(node))
        return false;
    for (const CTabStop& s : m_stops)
        s.WriteProperties(node->AddChild(CString(u"Tab")));
    return true;
}

bool CTabStops::SetProperties(IClassProperty* node)
{
    if (!CAtt::SetProperties(node))
        return false;
    QVector<IClassProperty*> children;
    node->GetChildren(CString(u"Tab"), children);
    if (children.size() > kMaxStops)
        return false;
    CTabStops read;
    for (IClassProperty* child : children) {
        CTabStop s;
        if (!s.ReadProperties(child))
            return false;
        read.Add(s);
    }
    m_stops = std::move(read.m_stops);
    return true;
}

} // namespace Story
