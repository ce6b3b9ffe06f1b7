#pragma once

// Test helpers for script bars: the shipped script and bar folders as the
// installation's, embedded script files, and waiting for the browser.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QString>

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "model/resources/FileResource.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "support/TempDir.h"

// The program's resources folder beside the test data.
inline QString Resources()
{
    return QDir::cleanPath(QString::fromLocal8Bit(std::getenv("TESSARY_TEST_DATA")) +
                           QStringLiteral("/../../resources"));
}

// The installation's script and bar folders, as shipped.
class InstalledNavBars
{
public:
    InstalledNavBars()
    {
        const QString install = m_dir.File(QStringLiteral("share/registry.txt"));
        VCRegistry registry(0);
        EXPECT_TRUE(registry.Open(install));
        EXPECT_TRUE(registry.Set(u"Directories", u"JAVASCRIPTDIR", CString(Resources() + QStringLiteral("/scripts"))));
        EXPECT_TRUE(
            registry.Set(u"Directories", u"ScriptNavBarDir", CString(Resources() + QStringLiteral("/navbars"))));
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user/registry.txt")), install);
    }
    ~InstalledNavBars()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

private:
    TempDir m_dir;
};



// A script file embedded from its path.
inline Kernel::CPtr<FileResource> ScriptFile(const QString& path)
{
    Kernel::CPtr<FileResource> script(new FileResource);
    EXPECT_TRUE(script->Create(CString(path), true, nullptr));
    return script;
}

// Lets events run until done answers true; false after the time.
inline bool WaitFor(const std::function<bool()>& done, int milliseconds = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}
