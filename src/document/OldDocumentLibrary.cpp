/*
 * Answers every query with false and does nothing on Unload, so callers get no import through it.
 */
#include "document/OldDocumentLibrary.h"

bool OldDocumentLibrary::IsAvailable()
{
    return false;
}

bool OldDocumentLibrary::IsVersion6Document(const CString&)
{
    return false;
}

bool OldDocumentLibrary::Import(const CString&, DornelDoc&, const CString&)
{
    return false;
}

void OldDocumentLibrary::Unload()
{
}
