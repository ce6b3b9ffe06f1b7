#pragma once

#include "platform/table/CImporter.h"

// The formats Paste and Paste Special offer in a table: the program's own
// cells in each of their kinds, then comma-separated and tab-separated
// text.
class TableImporter : public Table::CImporter
{
public:
    TableImporter();

    // Makes these the formats of every table paste.
    static void Install();
};
