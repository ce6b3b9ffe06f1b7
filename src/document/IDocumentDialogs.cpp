/*
 * Holds the single installed adapter in a file-local pointer that starts out null.
 */
#include "document/IDocumentDialogs.h"

namespace {

IDocumentDialogs* g_dialogs = nullptr;

} // namespace

IDocumentDialogs* IDocumentDialogs::Get()
{
    return g_dialogs;
}

void IDocumentDialogs::Set(IDocumentDialogs* dialogs)
{
    g_dialogs = dialogs;
}
