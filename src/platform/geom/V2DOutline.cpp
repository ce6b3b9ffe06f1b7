/*
 * Keeps whole polygon sets with a closed flag each and saves them in two forms, a binary archive
 * and a property tree. Both readers rebuild each set from nothing. In property form a set is split
 * into point counts and a flat point list, which are checked against each other before AddPolygon
 * cuts the list up again.
 */
#include "platform/geom/V2DOutline.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "platform/geom/ExtentUnion.h"
#include "platform/geom/GeomFormat.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"

V2DOutline::V2DOutline(int capacity)
{
    // A negative capacity counts as 0, since cast to size_t it would become a huge request.
    m_entries.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
}

void V2DOutline::Add(const V2DPolyPolygon& polygons, bool closed)
{
    m_entries.push_back({polygons, closed});
}

CRect V2DOutline::GetBBox() const
{
    ExtentUnion box;
    for (const Entry& entry : m_entries) {
        // A set without points reports (0, 0, 0, 0), which is no real extent and must not join the
        // union.
        if (entry.polygons.GetTotalPointCount() != 0) {
            box.Add(entry.polygons.GetBBox());
        }
    }
    return box.Get();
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
    // Filled aside and moved in at the end, so an exception midway leaves m_entries alone.
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i) {
        Entry entry;
        ar >> entry.closed;
        entry.polygons.Serialize(ar);
        entries.push_back(std::move(entry));
    }
    m_entries = std::move(entries);
}

bool V2DOutline::ExchangeProperties(PropertyExchange& ex)
{
    return Kernel::Props::ExchangeItems(ex, u"_item", m_entries, [](PropertyExchange& item, Entry& entry) {
        // Reading fills a new, empty set.
        std::vector<int> counts = entry.polygons.GetCounts();
        std::vector<CPoint> points = entry.polygons.GetPoints();
        const bool hasContent = !entry.polygons.IsEmpty();
        if (!Kernel::Props::Exchange(item, u"IsClosed", entry.closed, false) ||
            !GeomFormat::ExchangeNumbers(item, u"Counts", counts, hasContent, 0,
                                         std::numeric_limits<int>::max()) ||
            !GeomFormat::ExchangePoints(item, u"Points", points, hasContent)) {
            return false;
        }
        if (item.IsStoring()) {
            return true;
        }
        // Summed in 64 bits, as two counts near the int maximum would overflow an int.
        long long total = 0;
        for (const int c : counts) {
            total += c;
        }
        // Counts 3 and 3 with five points are refused here; the loop below would read past the
        // list.
        if (total != static_cast<long long>(points.size())) {
            return false;
        }
        const CPoint* next = points.data();
        for (const int c : counts) {
            entry.polygons.AddPolygon(next, c);
            next += c;
        }
        return true;
    });
}
