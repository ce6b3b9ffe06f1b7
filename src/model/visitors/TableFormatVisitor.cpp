/*
 * The first format met with a given GUID is kept; later tables with that GUID add nothing.
 */
#include "model/visitors/TableFormatVisitor.h"

#include "model/tables/TableObject.h"

int TableFormatVisitor::VisitTableObject(TableObject* object)
{
    const Table::TableFormat* format = object->GetTableFormat();
    if (format && !m_formats.GetByGuid(format->GetGuid()))
        m_formats.Save(*format);
    return 0;
}
