#include "support/web/BrowserDom.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

QString DumpDomWithChromium(const QString& pagePath)
{
    QTemporaryDir profile;
    if (!profile.isValid())
        return {};
    QProcess chromium;
    chromium.start(QStringLiteral("chromium"),
                   {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                    QStringLiteral("--no-first-run"), QStringLiteral("--user-data-dir=") + profile.path(),
                    QStringLiteral("--dump-dom"), QUrl::fromLocalFile(pagePath).toString()});
    if (!chromium.waitForFinished(120000) || chromium.exitStatus() != QProcess::NormalExit || chromium.exitCode() != 0)
    {
        chromium.kill();
        chromium.waitForFinished();
        return {};
    }
    return QString::fromUtf8(chromium.readAllStandardOutput());
}
