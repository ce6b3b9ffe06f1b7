#pragma once

#include <memory>
#include <vector>

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrl.h"

class QComboBox;

// The shared rules of the transition lists of pages and master pages: the
// entry and exit type combos, durations of 100 to 10000 ms, and a
// duration cell enabled only while its type is not "None".
class WebBaseManagerTransitListCtrl : public WebPageManagerListCtrl
{
    Q_OBJECT

public:
    static constexpr int kMinimumDuration = 100;
    static constexpr int kMaximumDuration = 10000;

    class TransitionData : public WebPageManagerListCtrlData
    {
    public:
        using WebPageManagerListCtrlData::WebPageManagerListCtrlData;
        int entryDuration = 0;
        int exitDuration = 0;
    };

    explicit WebBaseManagerTransitListCtrl(QWidget* parent = nullptr);

    virtual bool IsTypeColumn(int column) const = 0;
    virtual bool IsDurationColumn(int column) const = 0;
    // The entry (slot 0) or exit (slot 1) columns.
    virtual int GetTypeColumn(int slot) const = 0;

    // "None" first, then the transition types sorted by name; each item
    // carries its type number.
    static void FillTransitionCombo(QComboBox& combo);
    // The combo index of a type, and the type of a combo index.
    int IndexOfType(int slot, int type) const;
    int TypeOfIndex(int slot, int index) const;
    // A typed duration: refused when empty or 0; clamped to 100..10000.
    static bool ClampDuration(CString& text, int& duration);

    TransitionData* GetTransitionData(int row) const;
    void DeleteRowData() override;
    bool CanApplyFooterText(int row, int column, CellState* cells, const CString& text) override;
    bool CanApplyComboChange(int row, int column, CellState* cells, bool fromFooter,
                             QComboBox* combo) override;
    void RefreshFooter() override;

protected:
    TransitionData* AddRecord(int row, const CString& name, int image, int level, int key);
    // Shows a type and its duration in the row's cells.
    void ShowTransition(int row, int slot, int type, int duration, bool typeEnabled);
    void CreateTypeCombos();
    bool ValidateText0(CString& text) override;
    bool ValidateText1(CString& text) override;
    const std::vector<std::unique_ptr<TransitionData>>& GetRecords() const { return m_Rows; }

private:
    std::vector<std::unique_ptr<TransitionData>> m_Rows;
};
