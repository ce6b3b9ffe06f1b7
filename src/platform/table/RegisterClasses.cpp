#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CObject.h"
#include "platform/table/CellFormat.h"
#include "platform/table/GlyphFieldTableExpression.h"

// Adds this library's run-time classes to the by-name registry.
void RegisterPlatformTableClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(Table::GlyphFieldTableExpression));
    CRuntimeClass::Register(RUNTIME_CLASS(Table::CellFormat));
    Table::CellFormat::GetAttributeTable();
}
