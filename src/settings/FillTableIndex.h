#pragma once

#include <cstddef>
#include <vector>

namespace VorelGDI {
class CFill;
} // namespace VorelGDI

// The fill table's entries by their hash, in one flat array probed in turn
// (a large gallery's look-ups then touch one cache line, not a bucket and
// a node): several entries may share a hash, and the same fill stands once.
class FillTableIndex
{
public:
    void Clear();
    void Reserve(std::size_t count);
    void Insert(std::size_t hash, const VorelGDI::CFill* fill);
    // False when the fill does not stand under the hash.
    bool Erase(std::size_t hash, const VorelGDI::CFill* fill);
    // Takes the fill out wherever it stands.
    void EraseAnywhere(const VorelGDI::CFill* fill);
    // Starts fetching the slot where the hash's probe begins, so that work
    // done meanwhile hides the wait of a large table's look-up.
    void Prefetch(std::size_t hash) const
    {
        if (!m_slots.empty())
            __builtin_prefetch(&m_slots[Home(hash)]);
    }
    // Calls visit(fill) for each fill of the hash until it answers true;
    // answers whether one did.
    template <typename Visit> bool AnyOf(std::size_t hash, Visit&& visit) const
    {
        if (m_slots.empty())
            return false;
        for (std::size_t i = Home(hash);; i = (i + 1) & Mask()) {
            const Slot& slot = m_slots[i];
            if (!slot.fill)
                return false;
            if (slot.fill != Removed() && slot.hash == hash && visit(slot.fill))
                return true;
        }
    }

private:
    struct Slot
    {
        std::size_t hash = 0;
        const VorelGDI::CFill* fill = nullptr; // null: never used
    };
    static const VorelGDI::CFill* Removed() { return reinterpret_cast<const VorelGDI::CFill*>(&kRemoved); }
    std::size_t Mask() const { return m_slots.size() - 1; }
    // Where a hash's probe starts: its bits spread, so that near hashes do
    // not make one long run.
    std::size_t Home(std::size_t hash) const { return std::size_t((hash * 0x9E3779B97F4A7C15ull) >> 29) & Mask(); }
    void Grow(std::size_t slotCount);

    static const char kRemoved;
    std::vector<Slot> m_slots;
    std::size_t m_count = 0; // fills held
    std::size_t m_used = 0;  // slots not free, removed ones included
};
