/*
 * Puts three table classes in the run-time class registry and calls each one's attribute table
 * getter straight after, so the static table inside TableAttributes is built here and not at its
 * first read or write.
 */
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CObject.h"
#include "platform/table/CellFormat.h"
#include "platform/table/GlyphFieldTableExpression.h"
#include "platform/table/TableAttributes.h"

// Adds this library's run-time classes to the by-name registry.
void RegisterPlatformTableClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(Table::GlyphFieldTableExpression));
    Table::GlyphFieldTableExpression::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Table::CellFormat));
    Table::CellFormat::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Table::TableAttributes));
    Table::TableAttributes::GetAttributeTable();
}
