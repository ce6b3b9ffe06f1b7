/*
 * Changes the action list of the one selected form field and can take the change back. Do stores
 * the selection and goes through Redo; Redo and Undo both call Apply, with the direction as its
 * argument. For add, replace and remove, ownership passes back and forth between the field and
 * m_pOwned; the moves own nothing.
 */
#include "pdf/forms/FormActionCmd.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "pdf/forms/FormObject.h"
#include "pdf/forms/actions/CFormAction.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(FormActionCmd, SelectionCmd)

namespace {
constexpr UINT kDescription = 2702;
}

FormActionCmd::FormActionCmd(Mode mode, CFormAction* action) : m_Mode(mode), m_pAction(action)
{
    // The other modes name an action the field still owns; owning it here too would delete it
    // twice.
    if (mode == Add)
        m_pOwned.reset(action);
}

FormActionCmd::FormActionCmd(Mode mode, CFormAction* oldAction, CFormAction* newAction)
    : m_Mode(mode), m_pOldAction(oldAction), m_pNewAction(newAction)
{
    m_pOwned.reset(newAction);
}

FormActionCmd::~FormActionCmd() = default;

CString FormActionCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

FormObject* FormActionCmd::Field() const
{
    return dynamic_cast<FormObject*>(GetSingleObject());
}

void FormActionCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

// Forward is Do and Redo, backward Undo. What leaves the field comes into
// the command's keeping and what enters the field leaves it.
void FormActionCmd::Apply(bool forward)
{
    FormObject* field = Field();
    if (!field)
        return;
    const auto put = [&](CFormAction* action) {
        // Released before the field takes it, so that the action never has two owners.
        if (m_pOwned.get() == action)
            (void)m_pOwned.release();
        field->AddAction(action);
    };
    const auto take = [&](CFormAction* action) {
        if (std::unique_ptr<CFormAction> removed = field->RemoveAction(action))
            m_pOwned = std::move(removed);
    };
    switch (m_Mode) {
    case Add:
        forward ? put(m_pAction) : take(m_pAction);
        break;
    case Remove:
        forward ? take(m_pAction) : put(m_pAction);
        break;
    case Replace: {
        CFormAction* leaving = forward ? m_pOldAction : m_pNewAction;
        CFormAction* entering = forward ? m_pNewAction : m_pOldAction;
        // Only an action the command owns may enter the field, since the field becomes its owner.
        if (m_pOwned.get() != entering)
            return;
        // After a successful swap the entering action belongs to the field. Without the release,
        // the assignment to m_pOwned would delete it.
        if (std::unique_ptr<CFormAction> out = field->ReplaceAction(leaving, entering)) {
            (void)m_pOwned.release();
            m_pOwned = std::move(out);
        }
        break;
    }
    case MoveDown:
    case MoveUp:
        if (!forward) {
            field->MoveActionTo(m_pAction, m_nMovedFrom);
            break;
        }
        // Taken before the move, as undo needs the old place.
        m_nMovedFrom = field->GetActions().IndexOf(m_pAction);
        m_Mode == MoveDown ? field->MoveActionDown(m_pAction) : field->MoveActionUp(m_pAction);
        break;
    }
}

void FormActionCmd::Redo()
{
    // Both hints go out even when Apply finds no field to change.
    UpdateViews(SelectionHint::BeforeChange);
    Apply(true);
    UpdateViews(SelectionHint::AfterChange);
}

void FormActionCmd::Undo()
{
    UpdateViews(SelectionHint::BeforeChange);
    Apply(false);
    UpdateViews(SelectionHint::AfterChange);
}
