#include "document/DocFillTableSolid.h"

#include "platform/gdi/CFill.h"

DocFillTableSolid::DocFillTableSolid() = default;

DocFillTableSolid::~DocFillTableSolid() = default;

void DocFillTableSolid::CopyFrom(FillTable& other)
{
    Clear();
    for (int i = 0; i < other.GetCount(); ++i)
        Add(*other.GetFill(i));
}
