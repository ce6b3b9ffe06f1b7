#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"

namespace Story {
class CRoot;
class CStory;
} // namespace Story

namespace Table {

class CCell;

// What detaching a cell from the document took away: its story's place in
// the story root. Made by CCell::Disconnect; Reconnect puts it back.
class CCellConnection : public Kernel::CRefCount
{
public:
    CCellConnection(CCell* cell, Story::CRoot* root, int index);
    void Reconnect();
    CCell* GetCell() const { return m_cell.get(); }
    Story::CRoot* GetRoot() const { return m_pRoot; }

private:
    Kernel::CPtr<CCell> m_cell;
    Story::CRoot* m_pRoot;
    int m_nIndex;
};

} // namespace Table
