/*
 * Holds connection records through owning pointers and applies them in list order, both to take
 * objects out and to put them back.
 */
#include "model/commands/ConnectionsRef.h"

#include "model/DrawObject.h"
#include "model/commands/Connection.h"

ConnectionsRef::ConnectionsRef() = default;

ConnectionsRef::~ConnectionsRef() = default;

void ConnectionsRef::AddObjects(const std::vector<DrawObject*>& objects)
{
    for (DrawObject* object : objects) {
        if (object)
            m_Connections.push_back(std::make_unique<Connection>(object));
    }
}

void ConnectionsRef::Add(TreeConnection* connection)
{
    if (connection)
        m_Connections.emplace_back(connection);
}

TreeConnection* ConnectionsRef::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_Connections[static_cast<std::size_t>(index)].get();
}

void ConnectionsRef::DisconnectAll()
{
    for (const auto& connection : m_Connections)
        connection->Disconnect();
}

void ConnectionsRef::ReconnectAll()
{
    // Runs forward, so a record whose previous sibling is also in the list needs that sibling's
    // record ahead of it.
    for (const auto& connection : m_Connections)
        connection->Reconnect();
}

void ConnectionsRef::DeleteAll()
{
    // Frees the records but not the objects they name.
    m_Connections.clear();
}
