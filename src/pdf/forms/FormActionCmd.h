#pragma once

#include <memory>

#include "commands/SelectionCmd.h"

class CFormAction;
class FormObject;

// One change of a form field's action list: add, replace, remove, or move
// a mouse action one place later or earlier. The command owns whichever
// action is outside the field at the time, and deletes only that.
class FormActionCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(FormActionCmd)

public:
    enum Mode
    {
        Add = 0,
        Replace = 1,
        Remove = 2,
        MoveDown = 3,
        MoveUp = 4
    };

    // Add takes the action (the command owns it until Do); Remove, MoveDown
    // and MoveUp name one of the field's actions.
    FormActionCmd(Mode mode, CFormAction* action);
    // Replace: the field's old action by the new one (owned until Do).
    FormActionCmd(Mode mode, CFormAction* oldAction, CFormAction* newAction);
    ~FormActionCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    Mode GetMode() const { return m_Mode; }

private:
    FormObject* Field() const;
    void Apply(bool forward);

    Mode m_Mode;
    CFormAction* m_pAction = nullptr;
    CFormAction* m_pOldAction = nullptr;
    CFormAction* m_pNewAction = nullptr;
    // What lies outside the field now and is the command's to delete.
    std::unique_ptr<CFormAction> m_pOwned;
    // Where a moved action stood, so that undo puts it back exactly even
    // past actions that are no mouse actions.
    std::size_t m_nMovedFrom = 0;
};
