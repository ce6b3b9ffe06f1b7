/*
 * Stores the installed importer in one file-local pointer, initially null.
 */
#include "document/IPdfPageImport.h"

namespace {
IPdfPageImport* g_import = nullptr;
}

IPdfPageImport* IPdfPageImport::Get()
{
    return g_import;
}

void IPdfPageImport::Set(IPdfPageImport* import)
{
    g_import = import;
}
