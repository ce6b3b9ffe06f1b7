/*
 * Holds one unowned services pointer, so callers must test Get for null.
 */
#include "text/commands/ITextCmdServices.h"

namespace {
ITextCmdServices* g_pServices = nullptr;
} // namespace

ITextCmdServices* ITextCmdServices::Get()
{
    return g_pServices;
}

void ITextCmdServices::Set(ITextCmdServices* services)
{
    g_pServices = services;
}
