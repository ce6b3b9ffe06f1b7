#pragma once

#include <functional>
#include <memory>

#include "platform/mfc/CString.h"

class QTimer;

// Periodic backups of one document while it has unsaved changes. The timer
// runs on the thread's event loop; each tick asks the attached document for
// a backup when saving is enabled, not paused and the document is modified.
class VCAutoSave
{
public:
    // Writes the backup (to GetBackupName). The document tells the service
    // afterwards whether it is still modified.
    using BackupHandler = std::function<void()>;

    static constexpr int kDefaultInterval = 60000;

    VCAutoSave();
    ~VCAutoSave();
    VCAutoSave(const VCAutoSave&) = delete;
    VCAutoSave& operator=(const VCAutoSave&) = delete;

    // The system temporary folder joined with string 1306.
    static CString GetDefaultBackupFolder();

    void Attach(BackupHandler handler);
    void Detach();
    bool IsAttached() const { return static_cast<bool>(m_handler); }

    void SetBackupFolder(const CString& folder);
    const CString& GetBackupFolder() const { return m_strFolder; }
    // Milliseconds between ticks; values below 1 become 1.
    void SetInterval(int milliseconds);
    int GetInterval() const { return m_nInterval; }
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_bEnabled; }

    // A paused service skips its ticks until resumed; pausing does not nest
    // (the document counts its suspensions itself).
    void Pause();
    void Resume();
    bool IsPaused() const { return m_bPaused; }

    void SetModified(bool modified) { m_bModified = modified; }
    bool IsModified() const { return m_bModified; }

    // The file the backups of this document go to, in the backup folder
    // (which is created when missing); the same for the service's lifetime.
    CString GetBackupName();
    // Removes the backup file, when there is one.
    void DeleteBackup();
    // Removes the backup file of every service alive: no backup outlives a
    // normal exit.
    static void DeleteAllAutoSaves();

    // One tick: the backup when it is due. The timer calls it.
    void OnTick();

private:
    void UpdateTimer();

    BackupHandler m_handler;
    std::unique_ptr<QTimer> m_pTimer;
    CString m_strFolder;
    CString m_strFileName;
    int m_nInterval = kDefaultInterval;
    bool m_bEnabled = true;
    bool m_bPaused = false;
    bool m_bModified = false;
};
