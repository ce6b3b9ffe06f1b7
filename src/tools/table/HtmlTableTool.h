#pragma once

#include "tools/table/TableTool.h"

// The table tool for tables published as HTML tables.
class HtmlTableTool : public TableTool
{
    DECLARE_DYNCREATE(HtmlTableTool)

public:
    bool IsHtmlTable() override { return true; }
};
