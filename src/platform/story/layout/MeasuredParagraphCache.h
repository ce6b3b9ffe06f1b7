#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace Story {

// What measuring read of a paragraph: the paragraph's stamp changes with
// every change of its glyphs or attributes and is never given twice, so a
// paragraph made at the address of one that is gone is never taken for it.
struct MeasuredParagraphKey
{
    const void* paragraph = nullptr;
    unsigned long long stamp = 0;
    unsigned long long fonts = 0;
    double scale = 1.0;
    bool hiddenEop = false;

    bool operator==(const MeasuredParagraphKey&) const = default;
};

struct MeasuredParagraphKeyHash
{
    std::size_t operator()(const MeasuredParagraphKey& key) const
    {
        std::uint64_t scaleBits = 0;
        // 0.0 and -0.0 compare equal: hash them alike.
        const double scale = key.scale == 0 ? 0.0 : key.scale;
        std::memcpy(&scaleBits, &scale, sizeof scaleBits);
        std::uint64_t h = key.stamp;
        const auto mix = [&h](std::uint64_t v) {
            h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        };
        mix(std::uint64_t(reinterpret_cast<std::uintptr_t>(key.paragraph)));
        mix(key.fonts);
        mix(scaleBits);
        mix(key.hiddenEop ? 1 : 0);
        // The top bits choose the slot: spread every bit into them.
        return std::size_t(h * 0x9E3779B97F4A7C15ull);
    }
};

// Measured paragraphs found through their key, the least recently used
// dropped once the cache holds more entries or more glyphs than it may: a
// table of thousands of short cells must not make each look-up walk them.
// Entries sit in one array, linked in their order of use by index, and are
// found through a flat table of indices probed in turn, so that a look-up
// touches a few cache lines and allocates nothing.
template <typename Value> class MeasuredParagraphCache
{
public:
    MeasuredParagraphCache(std::size_t maxEntries, std::size_t maxGlyphs)
        : m_maxEntries(maxEntries), m_maxGlyphs(maxGlyphs)
    {
    }
    MeasuredParagraphCache(const MeasuredParagraphCache&) = delete;
    MeasuredParagraphCache& operator=(const MeasuredParagraphCache&) = delete;

    // The entry of the key, now the most recently used; null when none.
    // It stays where it is until the next Insert.
    const Value* Find(const MeasuredParagraphKey& key)
    {
        const std::size_t slot = FindSlot(key);
        if (slot == kNone)
            return nullptr;
        const Index e = m_slots[slot] - 1;
        MoveToFront(e);
        return &m_entries[e].value;
    }

    // Keeps the value as the most recently used, in place of one of the
    // same key; a value of more glyphs than the cache may hold is not kept.
    void Insert(const MeasuredParagraphKey& key, Value value, std::size_t glyphs)
    {
        if (const std::size_t slot = FindSlot(key); slot != kNone)
            Remove(slot);
        if (glyphs > m_maxGlyphs || m_maxEntries == 0)
            return;
        while (m_count + 1 > m_maxEntries || m_glyphs + glyphs > m_maxGlyphs)
            DropLast();
        Index e;
        if (m_free != kEnd) {
            e = m_free;
            m_free = m_entries[e].next;
            m_entries[e].key = key;
            m_entries[e].value = std::move(value);
            m_entries[e].glyphs = glyphs;
        } else {
            e = Index(m_entries.size());
            m_entries.push_back({key, std::move(value), glyphs, kEnd, kEnd});
        }
        LinkFront(e);
        ++m_count;
        m_glyphs += glyphs;
        if ((m_count + 1) * 2 > m_slots.size())
            Rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
        else
            Place(e);
    }

    std::size_t size() const { return m_count; }
    std::size_t Glyphs() const { return m_glyphs; }

private:
    using Index = std::uint32_t;
    static constexpr Index kEnd = ~Index(0);
    static constexpr std::size_t kNone = ~std::size_t(0);

    struct Entry
    {
        MeasuredParagraphKey key;
        Value value;
        std::size_t glyphs;
        Index prev; // towards the most recently used
        Index next; // towards the least; the free list's link when free
    };

    std::size_t Mask() const { return m_slots.size() - 1; }
    std::size_t Home(const MeasuredParagraphKey& key) const
    {
        return (MeasuredParagraphKeyHash()(key) >> m_shift) & Mask();
    }

    // The slot holding the key's entry; kNone when none does.
    std::size_t FindSlot(const MeasuredParagraphKey& key) const
    {
        if (m_count == 0)
            return kNone;
        for (std::size_t i = Home(key);; i = (i + 1) & Mask()) {
            const Index held = m_slots[i];
            if (!held)
                return kNone;
            if (m_entries[held - 1].key == key)
                return i;
        }
    }

    void Place(Index e)
    {
        std::size_t i = Home(m_entries[e].key);
        while (m_slots[i])
            i = (i + 1) & Mask();
        m_slots[i] = e + 1;
    }

    void Rehash(std::size_t slotCount)
    {
        m_slots.assign(slotCount, 0);
        unsigned bits = 0;
        while ((std::size_t(1) << bits) < slotCount)
            ++bits;
        m_shift = 64 - bits;
        for (Index e = m_head; e != kEnd; e = m_entries[e].next)
            Place(e);
    }

    // Empties the slot, moving later entries of its probe back so that no
    // probe meets a hole before its entry.
    void ClearSlot(std::size_t hole)
    {
        m_slots[hole] = 0;
        for (std::size_t i = (hole + 1) & Mask(); m_slots[i]; i = (i + 1) & Mask()) {
            const std::size_t home = Home(m_entries[m_slots[i] - 1].key);
            // The entry may move to the hole when its home is not in the
            // cyclic range (hole, i].
            const bool homeBetween = hole < i ? (home > hole && home <= i) : (home > hole || home <= i);
            if (!homeBetween) {
                m_slots[hole] = m_slots[i];
                m_slots[i] = 0;
                hole = i;
            }
        }
    }

    void Unlink(Index e)
    {
        Entry& entry = m_entries[e];
        (entry.prev == kEnd ? m_head : m_entries[entry.prev].next) = entry.next;
        (entry.next == kEnd ? m_tail : m_entries[entry.next].prev) = entry.prev;
    }

    void LinkFront(Index e)
    {
        Entry& entry = m_entries[e];
        entry.prev = kEnd;
        entry.next = m_head;
        (m_head == kEnd ? m_tail : m_entries[m_head].prev) = e;
        m_head = e;
    }

    void MoveToFront(Index e)
    {
        if (m_head == e)
            return;
        Unlink(e);
        LinkFront(e);
    }

    void Remove(std::size_t slot)
    {
        const Index e = m_slots[slot] - 1;
        ClearSlot(slot);
        Unlink(e);
        Entry& entry = m_entries[e];
        m_glyphs -= entry.glyphs;
        --m_count;
        // What the entry held goes now, not when its place is taken again.
        entry.value = Value();
        entry.next = m_free;
        m_free = e;
    }

    void DropLast() { Remove(FindSlot(m_entries[m_tail].key)); }

    std::size_t m_maxEntries;
    std::size_t m_maxGlyphs;
    std::size_t m_glyphs = 0;
    std::size_t m_count = 0;
    std::vector<Entry> m_entries;
    std::vector<Index> m_slots; // entry index + 1; 0 for an empty slot
    unsigned m_shift = 0;       // slot = hash >> shift, masked
    Index m_head = kEnd;        // the most recently used
    Index m_tail = kEnd;        // the least recently used
    Index m_free = kEnd;
};

} // namespace Story
