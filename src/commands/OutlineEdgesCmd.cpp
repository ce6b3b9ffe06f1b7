/*
 * Applies one outline edge setting to every object in the selection and puts the earlier settings
 * back on Undo. Do stores the selection it is given and runs Redo, which records each object's
 * value before overwriting it. Undo pairs those values with objects by position, so the selection
 * must keep its order between the two.
 */
#include "commands/OutlineEdgesCmd.h"

#include <algorithm>

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_OUTLINE_EDGES = 1680;
} // namespace

OutlineEdgesCmd::OutlineEdgesCmd(int edges) : m_nEdges(edges)
{
}

OutlineEdgesCmd::~OutlineEdgesCmd() = default;

CString OutlineEdgesCmd::GetDescription(int) const
{
    return LoadResString(IDS_OUTLINE_EDGES);
}

void OutlineEdgesCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void OutlineEdgesCmd::Redo()
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    for (int i = 0; i < selection->GetCount(); ++i) {
        DrawObject* object = selection->GetAt(i);
        m_PreviousEdges.push_back(object->GetOutlineApply());
        object->SetOutlineApply(m_nEdges);
    }
    UpdateViews(SelectionHint::AfterChange);
}

void OutlineEdgesCmd::Undo()
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // The smaller count keeps the index inside both lists: 3 objects with 2 stored values restore
    // the first 2.
    const int count = std::min(selection->GetCount(), static_cast<int>(m_PreviousEdges.size()));
    for (int i = 0; i < count; ++i)
        selection->GetAt(i)->SetOutlineApply(m_PreviousEdges[static_cast<std::size_t>(i)]);
    UpdateViews(SelectionHint::AfterChange);
}
