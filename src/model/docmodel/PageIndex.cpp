#include "model/docmodel/PageIndex.h"

#include <algorithm>

#include "model/PageArrangementRevision.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"

namespace {

int SpreadCount(const DocModel& model, bool master)
{
    return master ? model.GetMasterSpreadCount() : model.GetSpreadCount();
}

Spread* SpreadAt(const DocModel& model, bool master, int index)
{
    return master ? model.GetMasterSpread(index) : model.GetSpread(index);
}

} // namespace

void PageIndex::Build(const DocModel& model, bool master, Table& table)
{
    // Read before the walk: a change during it moves the count on again.
    BuildFrom(model, master, table, 0, PageArrangementRevision::Current());
}

void PageIndex::BuildFrom(const DocModel& model, bool master, Table& table, std::size_t from, std::uint64_t revision)
{
    table.revision = revision;
    table.document = model.GetDocument();
    const int count = SpreadCount(model, master);
    // firsts[from] is where the kept entries end (the table holds one more
    // first than spreads).
    from = std::min({from, table.spreads.size(), static_cast<std::size_t>(std::max(count, 0))});
    int total = from == 0 ? 0 : table.firsts[from];
    table.spreads.resize(from);
    table.firsts.resize(from);
    table.spreads.reserve(static_cast<std::size_t>(count));
    table.firsts.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = static_cast<int>(from); i < count; ++i) {
        Spread* spread = SpreadAt(model, master, i);
        table.spreads.push_back(spread);
        table.firsts.push_back(total);
        if (spread)
            total += spread->GetPageCount();
    }
    table.firsts.push_back(total);
}

const PageIndex::Table& PageIndex::Current(const DocModel& model, bool master) const
{
    Table& table = m_tables[master ? 1 : 0];
    const std::uint64_t now = PageArrangementRevision::Current();
    if (table.revision == now && table.document == model.GetDocument()
        && static_cast<int>(table.spreads.size()) == SpreadCount(model, master))
        return table;
    // Pages taken off or added at the end one at a time would make the
    // whole table again each time: one list change keeps what lies before it.
    std::size_t from = 0;
    if (table.document != model.GetDocument() || table.revision == now
        || !PageArrangementRevision::OnlyListChangeBetween(table.revision, now, from))
        from = 0;
    BuildFrom(model, master, table, from, now);
    return table;
}

PageIndex::Found PageIndex::Search(const Table& table, int pageIndex)
{
    Found found;
    if (pageIndex < 0 || table.firsts.empty() || pageIndex >= table.firsts.back())
        return found;
    // The last spread starting at or before the page; empty spreads before
    // it start there too, and those after it start past the page.
    const auto after = std::upper_bound(table.firsts.begin(), table.firsts.end() - 1, pageIndex);
    const auto index = static_cast<std::size_t>(after - table.firsts.begin()) - 1;
    found.spreadIndex = static_cast<int>(index);
    found.within = pageIndex - table.firsts[index];
    found.spread = table.spreads[index];
    return found;
}

PageIndex::Found PageIndex::Find(const DocModel& model, int pageIndex, bool master) const
{
    if (pageIndex < 0)
        return Found();
    std::lock_guard lock(m_lock);
    Found found = Search(Current(model, master), pageIndex);
    // A list changed in a way the count did not see shows here: made again.
    if (found.spread
        && (SpreadAt(model, master, found.spreadIndex) != found.spread
            || found.within >= found.spread->GetPageCount())) {
        Build(model, master, m_tables[master ? 1 : 0]);
        found = Search(m_tables[master ? 1 : 0], pageIndex);
    }
    return found;
}

int PageIndex::FirstPageOf(const DocModel& model, const Spread& spread) const
{
    const bool master = spread.IsMasterSpread();
    std::lock_guard lock(m_lock);
    const Table& table = Current(model, master);
    // A listed spread's number is its place; others are looked for.
    const int number = spread.GetSpreadNumber();
    std::size_t index = table.spreads.size();
    if (number >= 0 && static_cast<std::size_t>(number) < table.spreads.size() && table.spreads[number] == &spread)
        index = static_cast<std::size_t>(number);
    else
        index = static_cast<std::size_t>(std::find(table.spreads.begin(), table.spreads.end(), &spread)
                                         - table.spreads.begin());
    if (index == table.spreads.size() || SpreadAt(model, master, static_cast<int>(index)) != &spread)
        return -1;
    return table.firsts[index];
}
