#pragma once

#include "platform/kernel/CRefCount.h"

#include <memory>
#include <vector>

class DrawObject;
class ObjectPosition;

// Snapshots of a group of objects taken out of their tree together (the
// content of a page while pages move), so that they can be put back.
class ObjectPositions : public Kernel::CRefCount
{
public:
    ObjectPositions();
    ObjectPositions(const ObjectPositions&) = delete;
    ObjectPositions& operator=(const ObjectPositions&) = delete;
    ~ObjectPositions() override;

    // Records each object (a full record for mode 1), gives it its parent's
    // world transform and takes it out of the tree. Objects already out of
    // a tree are recorded as they stand.
    void Capture(const std::vector<DrawObject*>& objects, int mode = 1, int flag = 0);
    // Puts every object back as recorded, last first, except that an object
    // whose recorded neighbour is one of the others waits for it.
    void RestoreAll();

    int GetCount() const { return static_cast<int>(m_Positions.size()); }
    ObjectPosition* GetAt(int index) const;
    // The recorded objects, in the order they were captured.
    std::vector<DrawObject*> GetObjects() const;

private:
    std::vector<std::unique_ptr<ObjectPosition>> m_Positions;
};
