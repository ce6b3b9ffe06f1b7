#include "document/DocFillTableSolid.h"

#include "platform/gdi/fills/CFill.h"

DocFillTableSolid::DocFillTableSolid() = default;

DocFillTableSolid::~DocFillTableSolid() = default;

void DocFillTableSolid::CopyFrom(FillTable& other)
{
    CopyEntriesFrom(other);
}
