/*
 * Keeps one unowned, program-wide host pointer, null until Set is called.
 */
#include "dialogs/options/IOptionsAppHost.h"

namespace {

IOptionsAppHost* g_host = nullptr;

} // namespace

IOptionsAppHost* IOptionsAppHost::Get()
{
    return g_host;
}

void IOptionsAppHost::Set(IOptionsAppHost* host)
{
    g_host = host;
}
