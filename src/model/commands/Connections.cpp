/*
 * Keeps raw record pointers in the order the objects were taken out; removal walks the list
 * forward and restoring walks it backward, so that each record finds the surroundings it was made
 * in.
 */
#include "model/commands/Connections.h"

#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/commands/TreeConnection.h"

Connections::~Connections()
{
    Clear(false);
}

void Connections::Add(TreeConnection* connection)
{
    if (connection)
        m_Connections.push_back(connection);
}

TreeConnection* Connections::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_Connections[static_cast<std::size_t>(index)];
}

void Connections::Clear(bool deleteNodes)
{
    // Emptied first: deleting a node may reach code that asks the list.
    std::vector<TreeConnection*> records;
    records.swap(m_Connections);
    for (TreeConnection* record : records) {
        if (deleteNodes)
            record->DeleteNode();
        delete record;
    }
}

void Connections::DisconnectObjects(const Selection& selection)
{
    Clear(false);
    for (int i = 0; i < selection.GetCount(); ++i) {
        if (DrawObject* object = selection.GetAt(i))
            Add(object->Disconnect());
    }
}

void Connections::ReconnectAll()
{
    // Say A, then B, leaves the siblings A, B, C: B's record, made once A is gone, has no previous
    // sibling. Backward, B goes in first and A before it, giving A, B, C; forward would give B, A,
    // C.
    for (auto it = m_Connections.rbegin(); it != m_Connections.rend(); ++it)
        (*it)->Reconnect();
}

void Connections::DisconnectAll()
{
    for (TreeConnection* record : m_Connections)
        record->Disconnect();
}
