#include "model/tables/TableObjectConnection.h"

#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/table/CCell.h"
#include "platform/table/CCellConnection.h"

IMPLEMENT_DYNAMIC(TableObjectConnection, TextObjectConnection)

TableObjectConnection::TableObjectConnection(TableObject* object) : TextObjectConnection(object), m_pObject(object)
{
}

TableObjectConnection::~TableObjectConnection() = default;

void TableObjectConnection::Disconnect()
{
    Connection::Disconnect();
    if (!m_pObject || !m_cells.empty())
        return;
    CTableProxy* table = m_pObject->GetTable();
    if (!table)
        return;
    // Stories of the cells leave in reverse order so that each record's
    // place in the root stays right when they come back in order.
    std::vector<Table::CCell*> cells;
    for (auto it = table->cell_begin(); it != table->cell_end(); ++it)
        if ((*it)->GetStory())
            cells.push_back(it->get());
    for (auto it = cells.rbegin(); it != cells.rend(); ++it)
        if (Kernel::CPtr<Table::CCellConnection> record = (*it)->Disconnect())
            m_cells.push_back(record);
}

void TableObjectConnection::Reconnect()
{
    for (auto it = m_cells.rbegin(); it != m_cells.rend(); ++it)
        (*it)->Reconnect();
    m_cells.clear();
    Connection::Reconnect();
}
