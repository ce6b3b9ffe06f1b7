/*
 * Keeps the one installed host pointer and forwards questions and progress calls to it, with fixed
 * answers when none is installed.
 */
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

// Empty default bodies let a host supply just Ask and ReplaceFonts, the two pure virtuals.
void ISiteCheckHost::BeginProgress(const CString&, int)
{
}

bool ISiteCheckHost::StepProgress(const CString&, int)
{
    // True means carry on.
    return true;
}

void ISiteCheckHost::EndProgress()
{
}

void ISiteCheckHost::OpenProgress(const CString& title, int steps)
{
    if (g_pHost)
        g_pHost->BeginProgress(title, steps);
}

bool ISiteCheckHost::Progress(const CString& text, int step)
{
    return g_pHost ? g_pHost->StepProgress(text, step) : true;
}

void ISiteCheckHost::CloseProgress()
{
    if (g_pHost)
        g_pHost->EndProgress();
}
