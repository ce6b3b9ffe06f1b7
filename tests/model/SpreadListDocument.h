#pragma once

// A document with real page and master lists, so that spreads know whether
// they are masters and page records can take spreads out and put them back.

#include "model/ColourScheme.h"
#include "model/IDornelDoc.h"
#include "model/SpreadArray.h"
#include "platform/kernel/CPtr.h"

#include <cstdint>
#include <vector>

class SpreadListDocument : public IDornelDoc
{
public:
    SpreadListDocument() : m_Spreads(this, false), m_Masters(this, false) {}
    void UpdateAllViews(CView*, LONG hint, CObject*) override { m_Hints.push_back(hint); }
    void RepairWebDirectories(DrawObject*) override {}
    int GetSpreadCount() override { return static_cast<int>(m_Spreads.GetSize()); }
    Spread* GetSpread(int index) override { return m_Spreads.GetAt(index); }
    int GetMasterSpreadCount() override { return static_cast<int>(m_Masters.GetSize()); }
    Spread* GetMasterSpread(int index) override { return m_Masters.GetAt(index); }
    bool InsertSpread(Spread* spread, int index) override { return m_Spreads.InsertSpread(spread, index); }
    bool InsertMasterSpread(Spread* spread, int index) override { return m_Masters.InsertSpread(spread, index); }
    void DeleteSpreads(int first, int count) override
    {
        if (m_Spreads.HoldsRun(first, count))
            m_Spreads.RemoveAt(first, count);
    }
    void DeleteMasterSpreads(int first, int count) override
    {
        if (m_Masters.HoldsRun(first, count))
            m_Masters.RemoveAt(first, count);
    }
    void SchedulePreviewRefresh(std::uint64_t due) override { m_RefreshDue.push_back(due); }
    int GetColourSchemeState() override { return m_nSchemeState; }
    ColourScheme* GetColourScheme() override { return m_Scheme.get(); }
    bool IsSiteCentred() override { return m_bSiteCentred; }
    DocModel* GetDocModel() override { return m_pDocModel; }

    Kernel::CPtr<ColourScheme> m_Scheme;
    int m_nSchemeState = 0;
    bool m_bSiteCentred = true;
    DocModel* m_pDocModel = nullptr;

    // Before the lists: their spreads report to it while they are deleted.
    std::vector<LONG> m_Hints;
    std::vector<std::uint64_t> m_RefreshDue;
    SpreadArray m_Spreads;
    SpreadArray m_Masters;
};
