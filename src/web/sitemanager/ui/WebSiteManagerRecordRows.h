#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "web/sitemanager/ui/WebSiteManagerListCtrl.h"

// What each site list that owns its row records does with them around a
// refill: the ticked records are kept aside and the rest let go, then each
// kept one ticks the record of the new fill that shows the same thing.
class DornelDoc;
class Spread;

// The page a list narrows its rows to, and the master its first layer
// takes, whose rows show too when asked; no page shows every row.
struct SitePageFilter
{
    Spread* page = nullptr;
    Spread* master = nullptr;
    bool includeMaster = false;

    // Narrows to the page; a master is found only for a page of the
    // document's own.
    void Narrow(Spread* filter, DornelDoc* document);
    bool Shows(const Spread* spread) const
    {
        return !page || spread == page || (includeMaster && master && spread == master);
    }
};

namespace SiteListRecords {

template <class Data>
using Rows = std::vector<std::unique_ptr<Data>>;

// Before a refill: the list's rows go; the ticked records are kept.
template <class Data>
void KeepTicked(WebSiteManagerListCtrl& list, Rows<Data>& all, Rows<Data>& kept)
{
    kept.clear();
    list.ClearRows();
    list.FreeBlankRows();
    for (auto& data : all)
        if (data->GetCells()[WebToolsListCtrl::TickColumn].value)
            kept.push_back(std::move(data));
    all.clear();
}

// The records of the fill, in order.
template <class Data>
std::vector<Data*> AllOf(const Rows<Data>& all)
{
    std::vector<Data*> rows;
    rows.reserve(all.size());
    for (const auto& row : all)
        rows.push_back(row.get());
    return rows;
}

// The records of the rows the list shows, in order, through its own getter.
template <class Data, class Get>
std::vector<Data*> ShownOf(const WebSiteManagerListCtrl& list, Get get)
{
    std::vector<Data*> rows;
    for (int row = 0; row < list.GetRowCount(false); ++row)
        if (Data* data = get(row))
            rows.push_back(data);
    return rows;
}

// After the refill: each kept record ticks the first of the rows that shows
// the same thing. The rows are found through their keys, so that ticks kept
// over thousands of rows are not each a walk of them all.
template <class Data>
void RestoreTicks(WebSiteManagerListCtrl& list, Rows<Data>& kept, const std::vector<Data*>& rows)
{
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    std::unordered_multimap<std::size_t, std::size_t> byKey;
    std::vector<std::size_t> unkeyed;
    if (!kept.empty()) {
        byKey.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (const std::optional<std::size_t> key = rows[i]->SameKey())
                byKey.emplace(*key, i);
            else
                unkeyed.push_back(i);
        }
    }
    for (const auto& record : kept) {
        std::size_t first = none;
        const std::optional<std::size_t> key = record->SameKey();
        if (key) {
            const auto [from, to] = byKey.equal_range(*key);
            for (auto it = from; it != to; ++it)
                if (it->second < first && rows[it->second]->RefersToSame(*record))
                    first = it->second;
            // A row without a key may show anything.
            for (const std::size_t i : unkeyed) {
                if (i >= first)
                    break;
                if (rows[i]->RefersToSame(*record)) {
                    first = i;
                    break;
                }
            }
        } else {
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i]->RefersToSame(*record)) {
                    first = i;
                    break;
                }
        }
        if (first != none)
            rows[first]->GetCells()[WebToolsListCtrl::TickColumn].value = 1;
    }
    kept.clear();
    list.viewport()->update();
    list.UpdateTickCount(true);
}

// The rows let go of their records, which are freed; the blank rows keep
// theirs (FreeBlankRows frees them).
template <class Data>
void Free(WebSiteManagerListCtrl& list, Rows<Data>& all, Rows<Data>& kept)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (const WebSiteManagerListCtrlData* data = list.GetRowData(row); data && !data->IsBlank())
            list.SetItemData(row, nullptr);
    all.clear();
    kept.clear();
}

} // namespace SiteListRecords
