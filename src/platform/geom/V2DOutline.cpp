#include "platform/geom/V2DOutline.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include <QVector>

#include "platform/geom/GeomFormat.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

V2DOutline::V2DOutline(int capacity)
{
    m_entries.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
}

void V2DOutline::Add(const V2DPolyPolygon& polygons, bool closed)
{
    m_entries.push_back({polygons, closed});
}

CRect V2DOutline::GetBBox() const
{
    bool any = false;
    CRect box;
    for (const Entry& entry : m_entries) {
        if (entry.polygons.GetTotalPointCount() == 0) {
            continue;
        }
        const CRect b = entry.polygons.GetBBox();
        if (!any) {
            box = b;
            any = true;
            continue;
        }
        box.left = std::min(box.left, b.left);
        box.top = std::min(box.top, b.top);
        box.right = std::max(box.right, b.right);
        box.bottom = std::max(box.bottom, b.bottom);
    }
    return box;
}

void V2DOutline::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        GeomFormat::WriteVersion(ar);
        ar.WriteCount(m_entries.size());
        for (Entry& entry : m_entries) {
            ar << entry.closed;
            entry.polygons.Serialize(ar);
        }
        return;
    }
    GeomFormat::ReadVersion(ar);
    // A set holds at least its flag, version word and count.
    const int count = GeomFormat::ReadCount(ar, 5);
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i) {
        Entry entry;
        ar >> entry.closed;
        entry.polygons.Serialize(ar);
        entries.push_back(std::move(entry));
    }
    m_entries = std::move(entries);
}

bool V2DOutline::GetProperties(IClassProperty* node)
{
    return static_cast<const V2DOutline*>(this)->GetProperties(node);
}

bool V2DOutline::GetProperties(IClassProperty* node) const
{
    const bool all = node->WritesAllValues();
    for (const Entry& entry : m_entries) {
        IClassProperty* item = node->AddChild(u"_item");
        if (entry.closed || all) {
            item->SetValue(u"IsClosed", CVariant(entry.closed));
        }
        if (!entry.polygons.IsEmpty() || all) {
            item->SetValue(u"Counts", CVariant(GeomFormat::FormatNumbers(entry.polygons.GetCounts())));
            const std::vector<CPoint>& points = entry.polygons.GetPoints();
            item->SetValue(u"Points", CVariant(GeomFormat::FormatPoints(points.data(),
                                                                        static_cast<int>(points.size()))));
        }
    }
    return true;
}

bool V2DOutline::SetProperties(IClassProperty* node)
{
    QVector<IClassProperty*> items;
    node->GetChildren(u"_item", items);
    std::vector<Entry> entries;
    for (IClassProperty* item : items) {
        Entry entry;
        CVariant value;
        CString text;
        if (item->GetValue(u"IsClosed", value) && !value.ToBool(entry.closed)) {
            return false;
        }
        std::vector<int> counts;
        std::vector<CPoint> points;
        if (item->GetValue(u"Counts", value) &&
            (!value.ToString(text) ||
             !GeomFormat::ParseNumbers(text, 0, std::numeric_limits<int>::max(), counts))) {
            return false;
        }
        if (item->GetValue(u"Points", value) &&
            (!value.ToString(text) || !GeomFormat::ParsePoints(text, points))) {
            return false;
        }
        long long total = 0;
        for (const int c : counts) {
            total += c;
        }
        if (total != static_cast<long long>(points.size())) {
            return false;
        }
        const CPoint* next = points.data();
        for (const int c : counts) {
            entry.polygons.AddPolygon(next, c);
            next += c;
        }
        entries.push_back(std::move(entry));
    }
    m_entries = std::move(entries);
    return true;
}
