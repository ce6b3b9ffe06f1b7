#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

class DocModel;
class Spread;

// Where each page of a document's page or master spreads is, so that a
// page number finds its spread without a walk over every spread before it.
// Made again at the first look-up after the spreads or their pages changed
// (PageArrangementRevision); look-ups may come from several threads.
class PageIndex
{
public:
    struct Found
    {
        int spreadIndex = -1;
        int within = -1;
        Spread* spread = nullptr;
    };

    // Nothing found for a negative index or one past the last page.
    Found Find(const DocModel& model, int pageIndex, bool master) const;
    // The number of the spread's first page among its list's pages; -1 for
    // a spread in neither list.
    int FirstPageOf(const DocModel& model, const Spread& spread) const;

private:
    struct Table
    {
        std::uint64_t revision = 0;
        const void* document = nullptr;
        std::vector<Spread*> spreads;
        // firsts[i] is the number of spread i's first page; one more entry
        // holds the page count.
        std::vector<int> firsts;
    };
    const Table& Current(const DocModel& model, bool master) const;
    static void Build(const DocModel& model, bool master, Table& table);
    // Keeps the entries before `from` and reads the rest again.
    static void BuildFrom(const DocModel& model, bool master, Table& table, std::size_t from, std::uint64_t revision);
    static Found Search(const Table& table, int pageIndex);

    mutable std::mutex m_lock;
    mutable Table m_tables[2];
};
