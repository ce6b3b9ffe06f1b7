#include "platform/common/VCAutoSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT kIdsAutoSaveFolder = 1306;

// Each service of the process gets its own backup file.
std::atomic<unsigned> g_nextBackupNumber{1};

} // namespace

namespace {

// Every service alive (documents live on the UI thread).
std::vector<VCAutoSave*>& LiveServices()
{
    static std::vector<VCAutoSave*> services;
    return services;
}

} // namespace

VCAutoSave::VCAutoSave() : m_strFolder(GetDefaultBackupFolder())
{
    LiveServices().push_back(this);
}

VCAutoSave::~VCAutoSave()
{
    std::vector<VCAutoSave*>& services = LiveServices();
    services.erase(std::remove(services.begin(), services.end(), this), services.end());
}

void VCAutoSave::DeleteAllAutoSaves()
{
    for (VCAutoSave* service : LiveServices())
        service->DeleteBackup();
}

CString VCAutoSave::GetDefaultBackupFolder()
{
    return CString(QDir(QDir::tempPath()).filePath(LoadResStringWithPlaceholders(kIdsAutoSaveFolder).ToQString()));
}

void VCAutoSave::Attach(BackupHandler handler)
{
    m_handler = std::move(handler);
    UpdateTimer();
}

void VCAutoSave::Detach()
{
    m_handler = nullptr;
    UpdateTimer();
}

void VCAutoSave::SetBackupFolder(const CString& folder)
{
    if (folder == m_strFolder)
        return;
    m_strFolder = folder;
    m_strFileName = CString();
}

void VCAutoSave::SetInterval(int milliseconds)
{
    m_nInterval = std::max(milliseconds, 1);
    if (m_pTimer)
        m_pTimer->setInterval(m_nInterval);
}

void VCAutoSave::SetEnabled(bool enabled)
{
    m_bEnabled = enabled;
    UpdateTimer();
}

void VCAutoSave::Pause()
{
    m_bPaused = true;
}

void VCAutoSave::Resume()
{
    m_bPaused = false;
}

void VCAutoSave::UpdateTimer()
{
    const bool wanted = m_bEnabled && m_handler;
    if (!wanted) {
        m_pTimer.reset();
        return;
    }
    if (!m_pTimer) {
        m_pTimer = std::make_unique<QTimer>();
        QObject::connect(m_pTimer.get(), &QTimer::timeout, [this] { OnTick(); });
    }
    m_pTimer->setInterval(m_nInterval);
    if (!m_pTimer->isActive())
        m_pTimer->start();
}

void VCAutoSave::OnTick()
{
    if (!m_bEnabled || m_bPaused || !m_bModified || !m_handler)
        return;
    // Copy: the handler may detach the service.
    const BackupHandler handler = m_handler;
    handler();
}

CString VCAutoSave::GetBackupName()
{
    const QDir folder(m_strFolder.ToQString());
    if (!folder.exists())
        QDir().mkpath(folder.path());
    if (m_strFileName.IsEmpty())
        m_strFileName = CString(QStringLiteral("Backup-%1-%2")
                                    .arg(QCoreApplication::applicationPid())
                                    .arg(g_nextBackupNumber.fetch_add(1)));
    return CString(folder.filePath(m_strFileName.ToQString()));
}

void VCAutoSave::DeleteBackup()
{
    if (m_strFileName.IsEmpty())
        return;
    QFile::remove(QDir(m_strFolder.ToQString()).filePath(m_strFileName.ToQString()));
}
