/*
 * Holds the user's and the installation's registries and opens both files together on the first
 * GetRegistry call. SetFiles only stores the new names and clears the opened flag, so the next
 * call reads again.
 */
#include "platform/common/VCAppRegistry.h"

#include <QCoreApplication>
#include <QStandardPaths>

VCAppRegistry::VCAppRegistry() : m_strUserFile(DefaultUserFile()), m_strInstallFile(DefaultInstallFile())
{
    // A value the user never set is the installation's.
    m_user.SetFallback(&m_install);
}

VCAppRegistry* VCAppRegistry::Instance()
{
    static VCAppRegistry instance;
    return &instance;
}

QString VCAppRegistry::DefaultUserFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tessary/registry.txt");
}

QString VCAppRegistry::DefaultInstallFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tessary/registry.txt");
}

void VCAppRegistry::SetFiles(const QString& userFile, const QString& installFile)
{
    const std::lock_guard<std::mutex> lock(m_openLock);
    m_strUserFile = userFile;
    m_strInstallFile = installFile;
    m_bOpened = false;
}

VCRegistry* VCAppRegistry::GetRegistry(int type)
{
    if (type != 0 && type != 2)
        return nullptr;
    // The acquire pairs with the release store below: a thread that sees true here also sees both
    // registries filled, and needs no lock.
    if (!m_bOpened.load(std::memory_order_acquire)) {
        const std::lock_guard<std::mutex> lock(m_openLock);
        // Checked again under the lock, as another thread may have opened the files while this one
        // waited.
        if (!m_bOpened.load(std::memory_order_relaxed)) {
            // A broken file leaves that registry empty; its error stays readable.
            m_user.Open(m_strUserFile);
            m_install.Open(m_strInstallFile);
            m_bOpened.store(true, std::memory_order_release);
        }
    }
    return type == 0 ? &m_user : &m_install;
}
