#pragma once

#include <vector>

class Selection;
class TreeConnection;

// An ordered batch of tree-connection records, handled as one: the records
// of the objects one change took out. The list owns its records (not their
// nodes: Clear(true) hands those to the records to delete).
class Connections
{
public:
    Connections() = default;
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    virtual ~Connections();

    // Takes the record; null is ignored.
    void Add(TreeConnection* connection);
    int GetCount() const { return static_cast<int>(m_Connections.size()); }
    // Null for an index out of range.
    TreeConnection* GetAt(int index) const;
    bool IsEmpty() const { return m_Connections.empty(); }

    // Deletes every record, first to last; with deleteNodes each record
    // first deletes its node.
    void Clear(bool deleteNodes);

    // Takes the selection's objects out, in its order, keeping a record of
    // each (the records held before are dropped).
    virtual void DisconnectObjects(const Selection& selection);
    // Last to first: objects taken out one after the other go back in the
    // reverse order, each before the one taken out after it.
    virtual void ReconnectAll();
    // First to last with the records held: the redo of a removal.
    virtual void DisconnectAll();

private:
    std::vector<TreeConnection*> m_Connections;
};
