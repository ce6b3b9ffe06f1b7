#include "platform/common/VCAutoSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/common/files/AtomicReplace.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCPrivateFolder.h"

#include <unistd.h>

namespace {

constexpr UINT kIdsAutoSaveFolder = 1306;

// Each service of the process gets its own backup file.
std::atomic<unsigned> g_nextBackupNumber{1};

VCAutoSave::BackupOpener& Opener()
{
    static VCAutoSave::BackupOpener opener;
    return opener;
}

// A run holds this lock in each folder it backs up into for as long as it
// lives; a lock whose process is gone marks backups left by a crash.
QString RunLockPath(const QDir& folder, qint64 pid)
{
    return folder.filePath(QStringLiteral("Run-%1.lock").arg(pid));
}

// The run's locks by folder, each held while some living service has its
// backup named there (documents live on the UI thread).
struct HeldLock
{
    std::unique_ptr<QLockFile> lock;
    int users = 0;
};

std::map<QString, HeldLock>& HeldLocks()
{
    static std::map<QString, HeldLock> held;
    return held;
}

void HoldOwnRunLock(const QString& folder)
{
    HeldLock& held = HeldLocks()[folder];
    if (held.users++ > 0)
        return;
    held.lock = std::make_unique<QLockFile>(RunLockPath(QDir(folder), QCoreApplication::applicationPid()));
    held.lock->setStaleLockTime(0);
    held.lock->tryLock(0);
}

void ReleaseOwnRunLock(const QString& folder)
{
    auto found = HeldLocks().find(folder);
    if (found != HeldLocks().end() && --found->second.users <= 0)
        HeldLocks().erase(found);
}

struct LeftBackup
{
    qint64 pid;
    qint64 number;
    QString path;
};

// The backups of other runs in the folder, by run and number; links and
// folders are not backups.
std::vector<LeftBackup> BackupsOfOtherRuns(const QDir& folder)
{
    static const QRegularExpression pattern(QStringLiteral("^Backup-(\\d{1,18})-(\\d{1,18})$"));
    std::vector<LeftBackup> found;
    const qint64 own = QCoreApplication::applicationPid();
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = pattern.match(entry.fileName());
        if (!match.hasMatch() || entry.isSymLink() || !entry.isFile() || entry.ownerId() != ::getuid())
            continue;
        const qint64 pid = match.captured(1).toLongLong();
        if (pid != own)
            found.push_back({pid, match.captured(2).toLongLong(), entry.absoluteFilePath()});
    }
    std::sort(found.begin(), found.end(), [](const LeftBackup& a, const LeftBackup& b) {
        return a.pid != b.pid ? a.pid < b.pid : a.number < b.number;
    });
    return found;
}

// The backup folder kept to the user; the default one's program folder
// above it too.
bool MakeBackupFolder(const QDir& folder)
{
    const QString absolute = folder.absolutePath();
    const QString standard = QDir(VCAutoSave::GetDefaultBackupFolder().ToQString()).absolutePath();
    if (absolute == standard && !VCPrivateFolder::MakeTrusted(QFileInfo(absolute).path()))
        return false;
    return VCPrivateFolder::MakeTrusted(absolute);
}

// Every service alive. Loader and preview threads make scratch documents,
// each with its service, while the UI thread makes its own: the list is
// taken under its lock.
std::vector<VCAutoSave*>& LiveServices()
{
    static std::vector<VCAutoSave*> services;
    return services;
}

std::mutex& LiveServicesLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

VCAutoSave::VCAutoSave() : m_strFolder(GetDefaultBackupFolder())
{
    const std::lock_guard<std::mutex> lock(LiveServicesLock());
    LiveServices().push_back(this);
}

VCAutoSave::~VCAutoSave()
{
    DeleteBackup();
    ForgetBackupName();
    const std::lock_guard<std::mutex> lock(LiveServicesLock());
    std::vector<VCAutoSave*>& services = LiveServices();
    services.erase(std::remove(services.begin(), services.end(), this), services.end());
}

void VCAutoSave::DeleteAllAutoSaves()
{
    // Under the lock: a service of another thread may be going meanwhile.
    const std::lock_guard<std::mutex> lock(LiveServicesLock());
    for (VCAutoSave* service : LiveServices())
        service->DeleteBackup();
}

CString VCAutoSave::GetDefaultBackupFolder()
{
    // Qt of this release knows no state folder; the rule is the XDG one.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    const QDir program(QDir(state).filePath(QStringLiteral("tessary")));
    return CString(program.filePath(LoadResStringWithPlaceholders(kIdsAutoSaveFolder).ToQString()));
}

void VCAutoSave::RemoveOldLeftovers()
{
    constexpr qint64 kDay = 24 * 60 * 60;
    static const QRegularExpression pattern(QStringLiteral("^\\.(Backup-\\d{1,18}-\\d{1,18})\\.tessary-[A-Za-z0-9]{6}$"));
    const QDir folder(GetDefaultBackupFolder().ToQString());
    if (!folder.exists() || !MakeBackupFolder(folder))
        return;
    for (const QString& name : folder.entryList({QStringLiteral(".Backup-*")}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch())
            AtomicReplace::RemoveLeftoversOf(folder.filePath(match.captured(1)), kDay);
    }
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
    ForgetBackupName();
    m_strFolder = folder;
}

void VCAutoSave::ForgetBackupName()
{
    if (m_strFileName.IsEmpty())
        return;
    ReleaseOwnRunLock(QDir(m_strFolder.ToQString()).absolutePath());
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
    // No name, so no backup, in a folder that is not safely the user's.
    if (!MakeBackupFolder(folder))
        return CString();
    if (m_strFileName.IsEmpty()) {
        HoldOwnRunLock(folder.absolutePath());
        m_strFileName = CString(QStringLiteral("Backup-%1-%2")
                                    .arg(QCoreApplication::applicationPid())
                                    .arg(g_nextBackupNumber.fetch_add(1)));
    }
    return CString(folder.filePath(m_strFileName.ToQString()));
}

void VCAutoSave::DeleteBackup()
{
    if (m_strFileName.IsEmpty())
        return;
    QFile::remove(QDir(m_strFolder.ToQString()).filePath(m_strFileName.ToQString()));
}

void VCAutoSave::SetBackupOpener(BackupOpener opener)
{
    Opener() = std::move(opener);
}

bool VCAutoSave::LoadBackup(int /*flags*/)
{
    const BackupOpener opener = Opener();
    const QDir folder(GetDefaultBackupFolder().ToQString());
    if (!opener || !folder.exists() || !MakeBackupFolder(folder))
        return false;
    bool opened = false;
    const std::vector<LeftBackup> backups = BackupsOfOtherRuns(folder);
    for (auto run = backups.begin(); run != backups.end();) {
        const auto end = std::find_if(run, backups.end(), [&](const LeftBackup& b) { return b.pid != run->pid; });
        // Taking the run's lock proves it has ended and keeps a second
        // start from opening the same backups.
        QLockFile lock(RunLockPath(folder, run->pid));
        lock.setStaleLockTime(0);
        if (lock.tryLock(0)) {
            for (auto backup = run; backup != end; ++backup) {
                const CString path(backup->path);
                if (opener(path)) {
                    opened = true;
                } else if (QFile::exists(backup->path)) {
                    // Kept for the user, but not opened at every start.
                    QFile::rename(backup->path, backup->path + QStringLiteral(".unopened"));
                }
            }
            lock.unlock();
        }
        run = end;
    }
    return opened;
}

bool VCAutoSave::AdoptBackup(const CString& backup)
{
    const QString from = backup.ToQString();
    if (!QFileInfo(from).isFile())
        return false;
    const QString to = GetBackupName().ToQString();
    if (to.isEmpty())
        return false;
    if (QFileInfo(from).absoluteFilePath() == QFileInfo(to).absoluteFilePath())
        return true;
    QFile::remove(to);
    return QFile::rename(from, to);
}
