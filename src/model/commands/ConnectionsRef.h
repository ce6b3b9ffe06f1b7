#pragma once

#include "platform/kernel/CRefCount.h"

#include <memory>
#include <vector>

class DrawObject;
class TreeConnection;

// The tree-connection records of a group of objects taken out together
// (the objects of a deleted page), shared by the undo records that hold
// them. While an object is out, its record owns it.
class ConnectionsRef : public Kernel::CRefCount
{
public:
    ConnectionsRef();
    ~ConnectionsRef() override;

    // Records where each object stands, with its connector links.
    void AddObjects(const std::vector<DrawObject*>& objects);
    // Takes the record.
    void Add(TreeConnection* connection);
    int GetCount() const { return static_cast<int>(m_Connections.size()); }
    TreeConnection* GetAt(int index) const;

    void DisconnectAll();
    // In recording order, so that an object recorded after its previous
    // sibling finds it back in place.
    void ReconnectAll();
    // Frees every record; the objects still out are deleted with them.
    void DeleteAll();

private:
    std::vector<std::unique_ptr<TreeConnection>> m_Connections;
};
