#pragma once

#include <vector>

#include "platform/story/atts/CAttEdit.h"
#include "platform/story/atts/CTabStop.h"

template <typename Owner> class AttributeTable;

namespace Story {

class CTabStops;

// A change to a paragraph's tab stops: optionally remove them all, then
// remove the stops at some positions, then add stops (replacing any at the
// same position).
class CTabStopsDelta : public CAttEdit
{
    DECLARE_SERIAL(CTabStopsDelta)
public:
    // The switch, the removed positions and the added stops.
    static const AttributeTable<CTabStopsDelta>& GetAttributeTable();

    CTabStopsDelta() = default;
    CTabStopsDelta(const CTabStopsDelta&) = default;

    void SetRemoveAll(bool removeAll) { m_bRemoveAll = removeAll; }
    bool IsRemoveAll() const { return m_bRemoveAll; }
    void Remove(int position);
    // Throws std::invalid_argument for a stop that is not valid.
    void Add(const CTabStop& stop);
    const std::vector<int>& GetRemoved() const { return m_removed; }
    const std::vector<CTabStop>& GetAdded() const { return m_added; }

    // The delta that turns `from` into `to` (either may be null: no stops).
    static Kernel::CPtr<CTabStopsDelta> Difference(const CTabStops* to, const CTabStops* from);

    Kernel::CPtr<const CAtt> ApplyTo(const CAtt* current) const override;
    Kernel::CPtr<const CAttEdit> Then(const CAttEdit& later) const override;
    bool IsSatisfiedBy(const CAtt* current) const override;
    bool IsEmpty() const override { return !m_bRemoveAll && m_removed.empty() && m_added.empty(); }

    size_t GetHash() const override;
    CTabStopsDelta* Clone() const override { return new CTabStopsDelta(*this); }
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    bool IsEqual(const CAtt& other) const override;

private:
    bool ExchangeValues(PropertyExchange& ex);
    bool m_bRemoveAll = false;
    std::vector<int> m_removed;    // sorted, unique
    std::vector<CTabStop> m_added; // sorted by position, unique
};

} // namespace Story
