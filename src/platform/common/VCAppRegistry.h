#pragma once

#include <QString>

#include <atomic>
#include <mutex>

#include "platform/common/VCRegistry.h"

// The application's registries, one object for the program.
class VCAppRegistry
{
public:
    static VCAppRegistry* Instance();
    // The registry of that type (0 user, 2 installation); null for others.
    // Reading a value the user's lacks gives the installation's.
    // Each is read from its file when first asked for.
    VCRegistry* GetRegistry(int type);
    // The user's registry, the one most settings are read from and kept in.
    static VCRegistry* User() { return Instance()->GetRegistry(0); }

    // The files: the user's under the XDG config folder, the installation's
    // under its share folder. Tests point both elsewhere; the registries are
    // read again on the next GetRegistry.
    static QString DefaultUserFile();
    static QString DefaultInstallFile();
    void SetFiles(const QString& userFile, const QString& installFile);

private:
    VCAppRegistry();

    VCRegistry m_user{0};
    VCRegistry m_install{2};
    QString m_strUserFile;
    QString m_strInstallFile;
    // Page writers on several threads may be the first to ask.
    std::atomic<bool> m_bOpened = false;
    std::mutex m_openLock;
};
