#pragma once

#include "platform/mfc/CString.h"

// Keeps an open document's file open with a shared (read) lock, so that
// other programs and other documents see it as in use: they cannot take a
// write lock on it while we hold ours. The lock is advisory and tied to our
// own open descriptor, so it conflicts with every other descriptor of the
// file, in this process as in others. Failing to lock is silent.
class CFileLock
{
public:
    CFileLock() = default;
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    // Opens the file (read only) and locks it; nothing without a path.
    void Lock();
    // Closes the file, which drops the lock.
    void Unlock();
    // Unlock, take the new path, Lock.
    void SetPath(const CString& path);
    // Unlock and forget the path.
    void Release();

    const CString& GetPath() const { return m_strPath; }
    bool IsLocked() const { return m_bLocked; }

    // How a file may be written by us now: 0 when it can be, else the
    // reason as a system error code (kSharingViolation when some
    // descriptor holds a lock on it, the open's errno otherwise). The probe
    // also tells whether the file is empty.
    static constexpr int kSharingViolation = 32;
    static int ProbeWrite(const CString& path, bool* empty = nullptr);

private:
    CString m_strPath;
    int m_fd = -1;
    bool m_bLocked = false;
};
