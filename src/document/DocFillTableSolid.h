#pragma once

#include "settings/FillTable.h"

// The document's colour table: solid fills, starting as a copy of the
// application's table.
class DocFillTableSolid : public FillTable
{
public:
    DocFillTableSolid();
    ~DocFillTableSolid() override;

    // The entries become copies of the other table's, in its order.
    void CopyFrom(FillTable& other);
};
