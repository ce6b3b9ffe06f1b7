/*
 * Sets one lock flag on every object of the stored selection and keeps each object's earlier flag
 * under its index there. Do stores the selection and hands over to Redo, which reads all the flags
 * before it writes the first; Undo writes them back index by index.
 */
#include "commands/objects/LockObjectsCmd.h"

#include <algorithm>

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_LOCK = 3669;
constexpr UINT IDS_UNLOCK = 5918;
} // namespace

LockObjectsCmd::LockObjectsCmd(bool lock) : m_bLock(lock)
{
}

LockObjectsCmd::~LockObjectsCmd() = default;

CString LockObjectsCmd::GetDescription(int) const
{
    return LoadResString(m_bLock ? IDS_LOCK : IDS_UNLOCK);
}

void LockObjectsCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void LockObjectsCmd::Redo()
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Emptied first so that the flags of a repeated Redo start at index 0 again and not behind
    // those of the run before.
    m_PreviousStates.clear();
    for (int i = 0; i < selection->GetCount(); ++i)
        m_PreviousStates.push_back(selection->GetAt(i)->IsLocked());
    for (int i = 0; i < selection->GetCount(); ++i)
        selection->GetAt(i)->SetLocked(m_bLock);
    UpdateViews(SelectionHint::AfterChange);
}

void LockObjectsCmd::Undo()
{
    ChangeSelected([this](DrawObject& object, int index) {
        if (index < static_cast<int>(m_PreviousStates.size()))
            object.SetLocked(m_PreviousStates[static_cast<std::size_t>(index)]);
    });
}
