/*
 * Captures and restores object placements through one owned snapshot each; restoring keeps the
 * snapshots, so it can be repeated.
 */
#include "commands/SelectionPositions.h"

#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/settings/ObjectPosition.h"

SelectionPositions::SelectionPositions() = default;

SelectionPositions::~SelectionPositions() = default;

void SelectionPositions::CaptureSelection(const Selection& selection)
{
    Clear();
    for (int i = 0; i < selection.GetCount(); ++i) {
        // Null entries get no snapshot, so the count can be smaller than the selection's.
        if (DrawObject* object = selection.GetAt(i))
            m_Positions.emplace_back(object->CreatePosition(1));
    }
}

void SelectionPositions::RestoreAll(bool refresh)
{
    for (auto it = m_Positions.rbegin(); it != m_Positions.rend(); ++it) {
        if (*it)
            (*it)->Restore(refresh);
    }
}

void SelectionPositions::Clear()
{
    m_Positions.clear();
}
