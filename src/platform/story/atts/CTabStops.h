#pragma once

#include <vector>

#include "platform/story/atts/CAtt.h"
#include "platform/story/atts/CTabStop.h"

template <typename Owner> class AttributeTable;

namespace Story {

// The tab stops of a paragraph (paragraph attribute 2), sorted by
// position, at most one per position.
class CTabStops : public CAtt
{
    DECLARE_SERIAL(CTabStops)
public:
    // More stops than this in a stored set is refused.
    static constexpr int kMaxStops = 4096;

    // The stops, one row.
    static const AttributeTable<CTabStops>& GetAttributeTable();

    CTabStops() = default;
    CTabStops(const CTabStops&) = default;

    int GetSize() const { return static_cast<int>(m_stops.size()); }
    const CTabStop& GetAt(int index) const { return m_stops.at(size_t(index)); }
    const std::vector<CTabStop>& GetStops() const { return m_stops; }
    // Adds the stop, replacing one at the same position. Throws
    // std::invalid_argument for a stop that is not valid.
    void Add(const CTabStop& stop);
    // False when no stop stands at the position.
    bool RemoveAt(int position);
    void RemoveAll() { m_stops.clear(); }
    // The first stop after x, or null.
    const CTabStop* FindAfter(int x) const;

    size_t GetHash() const override;
    CTabStops* Clone() const override { return new CTabStops(*this); }
    bool IsScalable(double sx, double sy) const override;
    Kernel::CPtr<CAtt> MakeScaled(double sx, double sy) const override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    bool IsEqual(const CAtt& other) const override;

private:
    std::vector<CTabStop> m_stops;
};

} // namespace Story
