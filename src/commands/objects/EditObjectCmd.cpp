#include "commands/objects/EditObjectCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/ObjectNesting.h"
#include "model/Selection.h"
#include "model/commands/Connection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CException.h"

IMPLEMENT_DYNAMIC(EditObjectCmd, SelectionCmd)

EditObjectCmd::EditObjectCmd(DrawObject* copy, DrawObject* target, UINT descriptionId)
    : EditObjectCmd(copy, target, LoadResString(descriptionId))
{
}

EditObjectCmd::EditObjectCmd(DrawObject* copy, DrawObject* target, const CString& description)
    : m_pTarget(target), m_strDescription(description)
{
    // The copy is ours from here on, also when we refuse it; the target
    // never is.
    if (copy != target)
        m_pCopy.reset(copy);
    if (!copy || !target || copy == target)
        throw CInvalidArgException(u"an object edit needs a separate copy and a target");
    // Refused before it is done: a copy nesting deeper than a file holds.
    ObjectNesting::CheckFits(ObjectNesting::LevelsAbove(target), ObjectNesting::Height(copy));
}

EditObjectCmd::~EditObjectCmd() = default;

CString EditObjectCmd::GetDescription(int) const
{
    return m_strDescription;
}

void EditObjectCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void EditObjectCmd::Redo()
{
    if (!m_bSwapped)
        Swap();
}

void EditObjectCmd::Undo()
{
    if (m_bSwapped)
        Swap();
}

void EditObjectCmd::Swap()
{
    UpdateViews(SelectionHint::BeforeChange);
    std::unique_ptr<DrawObject> keep(DrawObject::Duplicate(m_pTarget));
    if (!keep)
        throw CInvalidArgException(u"the edited object cannot be copied");

    // Copying state takes no tree links, but a kind may rebuild its links
    // while copying; the record puts the target back where it was.
    Connection place(m_pTarget, false);
    m_pTarget->CopyFrom(m_pCopy.get());
    if ((place.GetParent() || place.GetPreviousSibling()) &&
        (m_pTarget->GetParent() != place.GetParent() ||
         m_pTarget->GetPreviousSibling() != place.GetPreviousSibling())) {
        place.Disconnect();
        place.Reconnect();
    }

    m_pCopy = std::move(keep);
    m_bSwapped = !m_bSwapped;
    m_pTarget->InvalidateBounds(DrawObject::InvalidateDelay);
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}
