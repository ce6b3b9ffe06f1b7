/*
 * Passes calls from hosted pages to the window or panel registered at that moment. Each
 * HostedPageExternal method looks its receiver up in the shared manager on every call and keeps no
 * pointer, so a receiver must clear itself there before it is destroyed. Arguments come from page
 * scripts, so SelectNavBar and AppOpenFile check theirs before acting.
 */
#include "platform/browser/CCustomOccManager.h"

#include <cmath>
#include <limits>

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/browser/IHostedPageCalls.h"
#include "platform/browser/ILearningCentrePanel.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {
constexpr unsigned kCannotOpenTutorial = 1436;
}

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
    // Tested before the cast, since converting NaN or a value beyond int's range is undefined in
    // C++.
    if (!std::isfinite(index) || index < 0 || index > double(std::numeric_limits<int>::max()))
        return;
    if (IHostedPageCalls* target = CCustomOccManager::Get().GetExternalTarget())
        target->SelectNavBar(static_cast<int>(index));
}

QString HostedPageExternal::GetLearningCenterFile()
{
    const ILearningCentrePanel* panel = CCustomOccManager::Get().GetLearningCentre();
    return panel ? panel->GetLearningCentreFeedPath() : QString();
}

void HostedPageExternal::AppOpenFile(const QVariant& file)
{
    // Checked first because toString would turn a number into text.
    if (file.typeId() != QMetaType::QString)
        return;
    const ILearningCentrePanel* panel = CCustomOccManager::Get().GetLearningCentre();
    const QString folder = panel ? QDir::cleanPath(panel->GetOfflineFolderPath()) : QString();
    if (folder.isEmpty())
        return;
    QString text = file.toString();
    // With the folder /opt/learn, "%LocalTutorials%\intro.html" becomes /opt/learn/intro.html.
    text.replace(QStringLiteral("%LocalTutorials%"), folder);
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (text.isEmpty())
        return;
    // Within the folder after every ".." and link is resolved.
    const QString target = QFileInfo(text).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so missing files stop here. The
    // added slash keeps a sibling such as /opt/learn2/a.html from matching the root /opt/learn,
    // and rules out the folder itself.
    if (target.isEmpty() || root.isEmpty() || !target.startsWith(root + QLatin1Char('/')))
        return;
    if (!DesktopService::OpenUrl(QUrl::fromLocalFile(target)))
        MessageBoxService::Show(kCannotOpenTutorial, MB_OK | MB_ICONWARNING);
}
