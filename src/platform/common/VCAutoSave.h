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
    // Opens a backup left by another run as an unsaved document; true when
    // it opened.
    using BackupOpener = std::function<bool(const CString& backup)>;

    static constexpr int kDefaultInterval = 60000;

    VCAutoSave();
    ~VCAutoSave();
    VCAutoSave(const VCAutoSave&) = delete;
    VCAutoSave& operator=(const VCAutoSave&) = delete;

    // String 1306 in the program's folder of the user's state
    // ($XDG_STATE_HOME/tessary, by default ~/.local/state/tessary): never a
    // folder other users share.
    static CString GetDefaultBackupFolder();
    // Removes what killed backup writes left in the default backup folder
    // (their temporaries), once a day old.
    static void RemoveOldLeftovers();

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
    // (which is created when missing and kept to the user, mode 0700); the
    // same for the service's lifetime. Empty, so that no backup is written,
    // when the folder is a link, another user's or open to others' writes.
    CString GetBackupName();
    // Removes the backup file, when there is one. A document that goes away
    // (closed, or the service destroyed) takes its backup with it.
    void DeleteBackup();
    // Removes the backup file of every service alive: no backup outlives a
    // normal exit.
    static void DeleteAllAutoSaves();

    // The program's way of opening a backup (LoadBackup needs one).
    static void SetBackupOpener(BackupOpener opener);
    // Opens, through the opener, every backup in the default backup folder
    // that a run of this user which ended without a normal exit left
    // behind; a run that is still going keeps its own. No flags are defined: callers pass 0.
    // True when at least one opened. A backup that does not open is kept
    // under a name that is not offered again.
    static bool LoadBackup(int flags);
    // The backup file of another run becomes this service's own backup, so
    // it lasts until the document is saved, closed or backed up again.
    bool AdoptBackup(const CString& backup);

    // One tick: the backup when it is due. The timer calls it.
    void OnTick();

private:
    void UpdateTimer();
    // Drops the backup name (and the run's hold on its folder).
    void ForgetBackupName();

    BackupHandler m_handler;
    std::unique_ptr<QTimer> m_pTimer;
    CString m_strFolder;
    CString m_strFileName;
    int m_nInterval = kDefaultInterval;
    bool m_bEnabled = true;
    bool m_bPaused = false;
    bool m_bModified = false;
};
