#include "platform/browser/CCustomOccManager.h"

#include <cmath>
#include <limits>

#include "platform/browser/IHostedPageCalls.h"

CCustomOccManager& CCustomOccManager::Get()
{
    static CCustomOccManager manager;
    return manager;
}

QObject* CCustomOccManager::CreateExternalObject(QObject* parent)
{
    return new HostedPageExternal(parent);
}

void HostedPageExternal::NavPreviewComplete(bool second)
{
    if (IHostedPageCalls* target = CCustomOccManager::Get().GetExternalTarget())
        target->NavPreviewComplete(second);
}

void HostedPageExternal::NavNoScriptWrite(const QString& text)
{
    if (IHostedPageCalls* target = CCustomOccManager::Get().GetExternalTarget())
        target->NavNoScriptWrite(text);
}

void HostedPageExternal::NavNoScriptComplete()
{
    if (IHostedPageCalls* target = CCustomOccManager::Get().GetExternalTarget())
        target->NavNoScriptComplete();
}

void HostedPageExternal::NavNoScriptError()
{
    if (IHostedPageCalls* target = CCustomOccManager::Get().GetExternalTarget())
        target->NavNoScriptError();
}

void HostedPageExternal::SelectNavBar(double index)
{
    if (!std::isfinite(index) || index < 0 || index > double(std::numeric_limits<int>::max()))
        return;
    if (IHostedPageCalls* target = CCustomOccManager::Get().GetExternalTarget())
        target->SelectNavBar(static_cast<int>(index));
}
