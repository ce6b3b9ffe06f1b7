/*
 * Keeps the installed extraction questions behind one file-local pointer, null until Set runs.
 */
#include "document/IPackageExtraction.h"

namespace {
IPackageExtraction* g_extraction = nullptr;
}

IPackageExtraction* IPackageExtraction::Get()
{
    return g_extraction;
}

void IPackageExtraction::Set(IPackageExtraction* extraction)
{
    g_extraction = extraction;
}
