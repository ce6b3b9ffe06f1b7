/*
 * Stores fill pointers in a power-of-two slot array, which the mask arithmetic depends on. Probes
 * run from the home slot to the first never-used one, so some slot must stay free or they would
 * not end. Erasing leaves a marker that later probes step over, and Grow drops the markers as it
 * rehashes.
 */
#include "settings/FillTableIndex.h"

#include <algorithm>

const char FillTableIndex::kRemoved = 0;

void FillTableIndex::Clear()
{
    m_slots.clear();
    m_count = 0;
    m_used = 0;
}

void FillTableIndex::Reserve(std::size_t count)
{
    std::size_t slotCount = 16;
    while (slotCount < count * 2)
        slotCount *= 2;
    if (slotCount > m_slots.size())
        Grow(slotCount);
}

void FillTableIndex::Grow(std::size_t slotCount)
{
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(slotCount, Slot());
    m_count = 0;
    m_used = 0;
    for (const Slot& slot : old)
        if (slot.fill && slot.fill != Removed())
            Insert(slot.hash, slot.fill);
}

// With 16 slots and 8 used, the ninth insert rehashes. Four or more live fills double the array to
// 32; with fewer, markers fill most of it and the size stays 16. An empty index starts at 16.
void FillTableIndex::Insert(std::size_t hash, const VorelGDI::CFill* fill)
{
    // At most half the slots used, so that a probe ends soon.
    if ((m_used + 1) * 2 > m_slots.size())
        Grow(m_count + 1 > m_slots.size() / 4 ? std::max<std::size_t>(16, m_slots.size() * 2) : m_slots.size());
    for (std::size_t i = Home(hash);; i = (i + 1) & Mask()) {
        Slot& slot = m_slots[i];
        if (!slot.fill) {
            slot = {hash, fill};
            ++m_count;
            ++m_used;
            return;
        }
    }
}

bool FillTableIndex::Erase(std::size_t hash, const VorelGDI::CFill* fill)
{
    if (m_slots.empty())
        return false;
    for (std::size_t i = Home(hash);; i = (i + 1) & Mask()) {
        Slot& slot = m_slots[i];
        if (!slot.fill)
            return false;
        if (slot.fill == fill) {
            // m_used stays as it was, because the marker still lengthens probes.
            slot.fill = Removed();
            --m_count;
            return true;
        }
    }
}

void FillTableIndex::EraseAnywhere(const VorelGDI::CFill* fill)
{
    for (Slot& slot : m_slots)
        if (slot.fill == fill) {
            slot.fill = Removed();
            --m_count;
            return;
        }
}
