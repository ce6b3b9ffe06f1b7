#pragma once

#include <vector>

#include "model/commands/TextObjectConnection.h"
#include "platform/kernel/CPtr.h"

class TableObject;
namespace Table {
class CCellConnection;
}

// The disconnection record of a table object: the object leaves its tree
// and its cells' stories leave the story root; reconnecting puts both back.
class TableObjectConnection : public TextObjectConnection
{
    DECLARE_DYNAMIC(TableObjectConnection)
public:
    explicit TableObjectConnection(TableObject* object);
    ~TableObjectConnection() override;

    TableObject* GetObject() const { return m_pObject; }

    void Disconnect() override;
    void Reconnect() override;

private:
    TableObject* m_pObject;
    std::vector<Kernel::CPtr<Table::CCellConnection>> m_cells;
};
