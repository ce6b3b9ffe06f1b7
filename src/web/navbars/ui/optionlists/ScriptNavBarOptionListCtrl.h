#pragma once

#include "platform/mfc/CObject.h"
#include "ui/controls/EditableListCtrl.h"

class ScriptNavBarOption;
class ScriptNavBarOptionList;

// The two-column option editor: one row per option, edited through the
// row editor its type registered. A committed edit goes straight back
// into the row's option (ApplyRow) before the parent hears of it. With
// owns options set the rows edit clones, which die with the rows;
// otherwise the caller's options are edited in place.
class ScriptNavBarOptionListCtrl : public EditableListCtrl, public CObject
{
    Q_OBJECT
    DECLARE_DYNCREATE(ScriptNavBarOptionListCtrl)

public:
    // The option-tree dialogs' form: in place, value column, single clicks.
    ScriptNavBarOptionListCtrl();
    ScriptNavBarOptionListCtrl(DornelDoc* context, bool ownsOptions, int valueColumn, bool doubleClickOnly,
                               QWidget* parent = nullptr);
    ~ScriptNavBarOptionListCtrl() override;

    void SetContext(DornelDoc* context) { m_pContext = context; }
    DornelDoc* GetContext() const { return m_pContext; }
    bool OwnsOptions() const { return m_bOwnsOptions; }

    // A row for each option that is not hidden; hidden ones too when asked
    // and the program runs in wizard mode.
    void Populate(const ScriptNavBarOptionList& list, bool showHidden);
    // Appends a row for the option (a clone of it when owning); -1 when its
    // type has no row editor.
    int AddOption(ScriptNavBarOption* option);
    ScriptNavBarOption* GetOption(int row) const;
    ScriptNavBarOption* GetSelectedOption() const;
    void DeleteOption(int row);
    void ApplyRow(int row);
    int ApplyAll();
    // Deletes the rows (and, owning, their options); the number of rows.
    int Clear();

protected:
    void OnItemChanged(int row) override;

private:
    DornelDoc* m_pContext = nullptr;
    bool m_bOwnsOptions = false;
};
