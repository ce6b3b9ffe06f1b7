#pragma once

#include <memory>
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

// The record of the fill that shows what the kept one showed, or null.
template <class Data>
Data* FindSame(const Rows<Data>& all, const Data& kept)
{
    for (const auto& row : all)
        if (row->RefersToSame(kept))
            return row.get();
    return nullptr;
}

// The same among the rows the list shows, through the list's own getter.
template <class Data, class Get>
Data* FindShownSame(const WebSiteManagerListCtrl& list, const Data& kept, Get get)
{
    for (int row = 0; row < list.GetRowCount(false); ++row)
        if (Data* data = get(row); data && data->RefersToSame(kept))
            return data;
    return nullptr;
}

// After the refill: find gives, for a kept record, the new one to tick.
template <class Data, class Find>
void RestoreTicks(WebSiteManagerListCtrl& list, Rows<Data>& kept, Find find)
{
    for (const auto& record : kept)
        if (Data* row = find(*record))
            row->GetCells()[WebToolsListCtrl::TickColumn].value = 1;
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
