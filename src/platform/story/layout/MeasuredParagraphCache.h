#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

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
        std::size_t h = std::hash<unsigned long long>()(key.stamp);
        const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        mix(std::hash<const void*>()(key.paragraph));
        mix(std::hash<unsigned long long>()(key.fonts));
        mix(std::hash<double>()(key.scale));
        mix(key.hiddenEop ? 1 : 0);
        return h;
    }
};

// Measured paragraphs found through their key, the least recently used
// dropped once the cache holds more entries or more glyphs than it may: a
// table of thousands of short cells must not make each look-up walk them.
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
    const Value* Find(const MeasuredParagraphKey& key)
    {
        const auto found = m_index.find(key);
        if (found == m_index.end())
            return nullptr;
        m_order.splice(m_order.begin(), m_order, found->second);
        return &found->second->value;
    }

    // Keeps the value as the most recently used, in place of one of the
    // same key; a value of more glyphs than the cache may hold is not kept.
    void Insert(const MeasuredParagraphKey& key, Value value, std::size_t glyphs)
    {
        Erase(key);
        if (glyphs > m_maxGlyphs || m_maxEntries == 0)
            return;
        m_order.push_front({key, std::move(value), glyphs});
        m_index.emplace(key, m_order.begin());
        m_glyphs += glyphs;
        while (m_order.size() > m_maxEntries || m_glyphs > m_maxGlyphs)
            DropLast();
    }

    std::size_t size() const { return m_order.size(); }
    std::size_t Glyphs() const { return m_glyphs; }

private:
    struct Entry
    {
        MeasuredParagraphKey key;
        Value value;
        std::size_t glyphs;
    };

    void Erase(const MeasuredParagraphKey& key)
    {
        const auto found = m_index.find(key);
        if (found == m_index.end())
            return;
        m_glyphs -= found->second->glyphs;
        m_order.erase(found->second);
        m_index.erase(found);
    }

    void DropLast()
    {
        const Entry& last = m_order.back();
        m_glyphs -= last.glyphs;
        m_index.erase(last.key);
        m_order.pop_back();
    }

    std::size_t m_maxEntries;
    std::size_t m_maxGlyphs;
    std::size_t m_glyphs = 0;
    std::list<Entry> m_order; // the most recently used first
    std::unordered_map<MeasuredParagraphKey, typename std::list<Entry>::iterator, MeasuredParagraphKeyHash> m_index;
};

} // namespace Story
