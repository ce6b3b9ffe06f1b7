#pragma once

#include <cstddef>
#include <vector>

#include "platform/geom/V2DPolyPolygon.h"
#include "platform/kernel/PropertyExchangeHandler.h"

// An ordered list of polygon sets, each with a closed flag: a shape's outline
// flattened for hit testing and wrapping.

class V2DOutline : public PropertyExchangeHandler
{
public:
    // Room for that many polygon sets is reserved.
    explicit V2DOutline(int capacity = 0);
    V2DOutline(const V2DOutline& other) = default;
    V2DOutline& operator=(const V2DOutline& other) = default;
    ~V2DOutline() override = default;

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    // Indexes outside [0, GetCount()) throw std::out_of_range.
    const V2DPolyPolygon& GetPolygons(int index) const
    {
        return m_entries.at(static_cast<std::size_t>(index)).polygons;
    }
    bool IsClosed(int index) const { return m_entries.at(static_cast<std::size_t>(index)).closed; }

    void Add(const V2DPolyPolygon& polygons, bool closed);
    void DeleteAll() { m_entries.clear(); }

    // (min x, min y, max x, max y) of every point; (0, 0, 0, 0) when there are none.
    CRect GetBBox() const;

    bool operator==(const V2DOutline& other) const { return m_entries == other.m_entries; }
    bool operator!=(const V2DOutline& other) const { return !(*this == other); }

    // Version word 1, the set count, then per set its closed flag and the
    // polygon set's own form. Reading throws CArchiveException and leaves
    // the outline unchanged then.
    void Serialize(CArchive& ar);

    // One "_item" child per set: "IsClosed" (bool), "Counts" ("n n ...") and
    // "Points" ("x,y x,y ...").
    using PropertyExchangeHandler::GetProperties;
    // Storing only reads the sets.
    bool GetProperties(IClassProperty* node) const
    {
        return const_cast<V2DOutline*>(this)->GetProperties(node);
    }
    // Replaces the whole outline; false, and the outline unchanged, for a
    // set whose values are malformed or whose counts do not add up.
    bool ExchangeProperties(PropertyExchange& ex) override;
    const char* GetRuntimeClassName() const override { return "V2DOutline"; }
    const char* GetOutputRuntimeClassName() const override { return nullptr; }

private:
    struct Entry
    {
        V2DPolyPolygon polygons;
        bool closed = false;
        bool operator==(const Entry& other) const = default;
    };
    std::vector<Entry> m_entries;
};
