/*
 * Holds the one installed object in a static pointer, null until Install sets it.
 */
#include "document/web/IWebFolderReferences.h"

namespace {
IWebFolderReferences* s_pInstalled = nullptr;
} // namespace

void IWebFolderReferences::Install(IWebFolderReferences* references)
{
    s_pInstalled = references;
}

IWebFolderReferences* IWebFolderReferences::Get()
{
    return s_pInstalled;
}
