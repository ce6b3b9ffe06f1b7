/*
 * Holds the one program-wide editor host, null until one is set.
 */
#include "model/webinfo/IWebEditHost.h"

namespace {

IWebEditHost* g_pHost = nullptr;

} // namespace

IWebEditHost* IWebEditHost::Get()
{
    return g_pHost;
}

void IWebEditHost::Set(IWebEditHost* host)
{
    g_pHost = host;
}
