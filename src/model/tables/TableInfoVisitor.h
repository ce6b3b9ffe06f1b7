#pragma once

#include "platform/table/CVisitorLayout.h"

class TableObject;

// Finds whether a table draws anything: a cell fill, a border line or text.
class TableInfoVisitor : public Table::CVisitorLayout
{
public:
    // The flag is set when something visible is found (never cleared).
    TableInfoVisitor(TableObject* object, bool& visible) : m_pObject(object), m_bVisible(visible) {}
    void VisitTable(Table::CTable& table) override;
    void VisitCell(Table::CCell& cell) override;

private:
    TableObject* m_pObject;
    bool& m_bVisible;
};
