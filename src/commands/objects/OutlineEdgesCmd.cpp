/*
 * Sets one edge mask on all the selected objects and keeps each object's earlier mask under its
 * index in the selection. Do stores the selection and runs Redo, so both share one path.
 */
#include "commands/objects/OutlineEdgesCmd.h"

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
    ChangeSelected([this](DrawObject& object, int index) {
        // The edges before the first run are what Undo returns to.
        if (index >= static_cast<int>(m_PreviousEdges.size())) {
            // The list grows by one entry per object in the first run only. With three objects it
            // ends at size 3, and a later Redo finds indexes 0 to 2 filled and records nothing.
            m_PreviousEdges.resize(static_cast<std::size_t>(index) + 1);
            m_PreviousEdges[static_cast<std::size_t>(index)] = object.GetOutlineApply();
        }
        object.SetOutlineApply(m_nEdges);
    });
}

void OutlineEdgesCmd::Undo()
{
    ChangeSelected([this](DrawObject& object, int index) {
        if (index < static_cast<int>(m_PreviousEdges.size()))
            object.SetOutlineApply(m_PreviousEdges[static_cast<std::size_t>(index)]);
    });
}
