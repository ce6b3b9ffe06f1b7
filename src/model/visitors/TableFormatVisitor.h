#pragma once

#include "model/visitors/Visitor.h"
#include "platform/table/TableFormats.h"

// Collects the formats the document's tables use (calendars included), a
// copy of each once by GUID: what the document stores of its list.
class TableFormatVisitor : public Visitor
{
public:
    int VisitTableObject(TableObject* object) override;

    const Table::TableFormats& GetFormats() const { return m_formats; }
    Table::TableFormats& GetFormats() { return m_formats; }

private:
    Table::TableFormats m_formats;
};
