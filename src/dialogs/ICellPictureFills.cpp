/*
 * Holds the installed loader in one file-local pointer that is never deleted here.
 */
#include "dialogs/ICellPictureFills.h"

namespace {

ICellPictureFills* g_fills = nullptr;

} // namespace

ICellPictureFills* ICellPictureFills::Get()
{
    return g_fills;
}

void ICellPictureFills::Install(ICellPictureFills* fills)
{
    g_fills = fills;
}
