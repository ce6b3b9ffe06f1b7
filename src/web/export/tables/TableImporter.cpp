#include "web/export/tables/TableImporter.h"

#include "platform/table/CImportFormatCsv.h"
#include "platform/table/CImportFormatTabbedText.h"
#include "web/export/tables/TableImportFormatNative.h"

TableImporter::TableImporter()
{
    RemoveAllFormats();
    for (const int kind : TableImportFormatNative::kKinds)
        AddFormat(new TableImportFormatNative(kind));
    // Spreadsheets offer comma-separated text beside tabbed text, and only
    // it keeps a cell's commas and line ends apart from its neighbours.
    AddFormat(new Table::CImportFormatCsv);
    AddFormat(new Table::CImportFormatTabbedText);
}

void TableImporter::Install()
{
    Table::CImporter::InstallProgramFormats(TableImporter());
}
