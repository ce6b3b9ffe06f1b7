#include "web/sitecheck/ISiteCheckHost.h"

#include "platform/mfc/DialogResults.h"

namespace {
ISiteCheckHost* g_pHost = nullptr;
} // namespace

ISiteCheckHost* ISiteCheckHost::Get()
{
    return g_pHost;
}

void ISiteCheckHost::Set(ISiteCheckHost* host)
{
    g_pHost = host;
}

int ISiteCheckHost::Question(UINT stringId, const CString& text, UINT type)
{
    return g_pHost ? g_pHost->Ask(stringId, text, type) : IDNO;
}
