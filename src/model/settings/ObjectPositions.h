#pragma once

#include <memory>
#include <vector>

class CPageHint;
class DrawObject;
class ObjectPosition;
class Selection;

// The snapshots of one selection's objects, in the selection's order, so
// that a command can put them back as often as it needs. Owns its
// snapshots, not the objects.
class ObjectPositions
{
public:
    ObjectPositions();
    ObjectPositions(const ObjectPositions&) = delete;
    ObjectPositions& operator=(const ObjectPositions&) = delete;
    virtual ~ObjectPositions();

    void Clear();
    // One snapshot per object; the objects stay where they are.
    void CaptureSelection(const Selection& selection, bool full);
    // One snapshot per object, each object then taken out of its tree with
    // its transform re-expressed for a place outside the containers it
    // leaves (its merge area, with leaveGroups its group or text, its web
    // form).
    void Capture(const Selection& selection, bool full, bool leaveGroups);
    // One snapshot of the object, which is then unlinked.
    void CaptureOne(DrawObject* object, bool full);
    // Last to first, so that objects taken out one after the other go back
    // in their former order.
    void RestoreAll(bool refresh);
    // Leaves the snapshots of the objects' current state, the objects
    // standing where they stood.
    void CaptureAndRestore(const Selection& selection, bool full);
    // Adds every snapshot's object, in order, to the selection.
    void SelectObjects(Selection& selection) const;

    int GetCount() const { return static_cast<int>(m_Positions.size()); }
    bool IsEmpty() const { return m_Positions.empty(); }
    // Null for an index out of range.
    ObjectPosition* GetAt(int index) const;

    // Page hints the users keep with the snapshots; not owned.
    std::vector<CPageHint*>& GetPageHints() { return m_PageHints; }
    const std::vector<CPageHint*>& GetPageHints() const { return m_PageHints; }

private:
    std::vector<std::unique_ptr<ObjectPosition>> m_Positions;
    std::vector<CPageHint*> m_PageHints;
};
