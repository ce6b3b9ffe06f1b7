/*
 * Holds the single installed importer in a file-local pointer, null until Install is called.
 */
#include "document/IOldDocumentImport.h"

namespace {

IOldDocumentImport* g_import = nullptr;

} // namespace

void IOldDocumentImport::Install(IOldDocumentImport* import)
{
    g_import = import;
}

IOldDocumentImport* IOldDocumentImport::Get()
{
    return g_import;
}
