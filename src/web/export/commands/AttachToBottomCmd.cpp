/*
 * Sets the same bottom-attachment flag on all selected objects and remembers what each had before.
 * Do stores the selection and hands the work to Redo, which records the flags as it changes them;
 * Undo writes them back by index. The selection's order must therefore stay the same between the
 * two.
 */
#include "web/export/commands/AttachToBottomCmd.h"

#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(AttachToBottomCmd, SelectionCmd)

namespace {
constexpr UINT IDS_DETACH_FROM_BOTTOM = 1528;
constexpr UINT IDS_ATTACH_TO_BOTTOM = 1529;
// The bounds wait this long before the previews are drawn again.
constexpr int kInvalidateDelay = 250;
} // namespace

AttachToBottomCmd::AttachToBottomCmd(bool attach) : m_bAttach(attach)
{
}

AttachToBottomCmd::~AttachToBottomCmd() = default;

CString AttachToBottomCmd::GetDescription(int) const
{
    return LoadResString(m_bAttach ? IDS_ATTACH_TO_BOTTOM : IDS_DETACH_FROM_BOTTOM);
}

void AttachToBottomCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    if (Selection* stored = GetSelection())
        m_Saved.assign(static_cast<std::size_t>(stored->GetCount()), false);
    Redo();
}

void AttachToBottomCmd::Redo()
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    m_Saved.resize(static_cast<std::size_t>(selection->GetCount()));
    for (int i = 0; i < selection->GetCount(); ++i) {
        DrawObject* object = selection->GetAt(i);
        // Recorded before the change and again on each Redo. Attaching objects flagged true and
        // false saves {true, false}, sets both to true, and Undo restores true and false.
        m_Saved[static_cast<std::size_t>(i)] = object->IsAttachedToBottom();
        object->SetAttachedToBottom(m_bAttach);
        object->InvalidateBounds(kInvalidateDelay);
    }
}

void AttachToBottomCmd::Undo()
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    // The second bound stops the loop at the end of the saved flags.
    for (int i = 0; i < selection->GetCount() && i < static_cast<int>(m_Saved.size()); ++i) {
        DrawObject* object = selection->GetAt(i);
        object->SetAttachedToBottom(m_Saved[static_cast<std::size_t>(i)]);
        object->InvalidateBounds(kInvalidateDelay);
    }
}
