#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

// The desktop passes over an entry whose program is missing and finds the
// programs of a type through each applications folder's cache: fixtures
// give their entries a program that is there and build the caches, as a
// package's installation does.

// A program at the path that does nothing.
inline QString WriteFakeProgram(const QString& path)
{
    WriteAll(path, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// The cache of an applications folder; false when the tool failed.
inline bool RefreshApplicationsCache(const QString& folder)
{
    return QProcess::execute(QStringLiteral("update-desktop-database"), {folder}) == 0;
}

// A desktop of the test's own for the scope: the folder's "data" as the
// user's and the system's data folders, its "bin" first on the path. A
// child run started meanwhile inherits it.
class ScopedDesktopData
{
public:
    explicit ScopedDesktopData(const QString& folder)
        : m_folder(folder), m_home("XDG_DATA_HOME", (folder + QStringLiteral("/data")).toUtf8()),
          m_dirs("XDG_DATA_DIRS", (folder + QStringLiteral("/data")).toUtf8()),
          m_path("PATH", (folder + QStringLiteral("/bin:") + qEnvironmentVariable("PATH")).toUtf8())
    {
    }
    // An application entry for the types whose program (a bare name on
    // the path) is there.
    void AddApp(const QString& id, const QByteArray& name, const QByteArray& program, const QByteArray& mimeTypes)
    {
        WriteFakeProgram(m_folder + QStringLiteral("/bin/") + QString::fromUtf8(program));
        WriteAll(m_folder + QStringLiteral("/data/applications/") + id + QStringLiteral(".desktop"),
                 "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + program + " %U\nMimeType=" +
                     mimeTypes + "\n");
    }
    bool Refresh() const { return RefreshApplicationsCache(m_folder + QStringLiteral("/data/applications")); }

private:
    QString m_folder;
    ScopedEnvironment m_home;
    ScopedEnvironment m_dirs;
    ScopedEnvironment m_path;
};
