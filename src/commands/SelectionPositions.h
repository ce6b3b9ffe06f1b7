#pragma once

#include <memory>
#include <vector>

class ObjectPosition;
class Selection;

// Placement snapshots of the objects of a selection, one per object in
// selection order, which can be put back as often as needed.
class SelectionPositions
{
public:
    SelectionPositions();
    ~SelectionPositions();
    SelectionPositions(const SelectionPositions&) = delete;
    SelectionPositions& operator=(const SelectionPositions&) = delete;

    // Drops what was held, then takes a full snapshot of every object.
    void CaptureSelection(const Selection& selection);
    // Puts every snapshot back, the last first, so that objects sharing a
    // parent return to their places in order. With refresh each object's
    // dependent state is rebuilt.
    void RestoreAll(bool refresh);
    void Clear();
    bool IsEmpty() const { return m_Positions.empty(); }
    int GetCount() const { return static_cast<int>(m_Positions.size()); }

private:
    std::vector<std::unique_ptr<ObjectPosition>> m_Positions;
};
