#pragma once

#include "platform/mfc/CString.h"

class CFTPInfo;
class CInetFileList;
class IInetUploadHost;
class QObject;

// Transfers over the internet on libcurl. A failure keeps the server's or
// the network's own reason for the caller to show; the password never
// appears in it, in an address or in any log.
class CInetOperation
{
public:
    // The owner window; not used for anything but the messages' parent.
    explicit CInetOperation(QObject* owner = nullptr) : m_pOwner(owner) {}

    // Sends every file of the list by FTP into the account's sub-folder on
    // its server ("host" or "host:port"), making the folders it needs;
    // each file keeps its own name. Stops at the first failure: false, with
    // the reason and the file kept.
    bool DoFtpUpload(const CFTPInfo& account, const CInetFileList& files);

    // Logs in with the account (its own protocol) and lists its folder;
    // false with the reason. The host is asked about an unknown SFTP host
    // key; without one such a key is refused.
    bool TestConnection(const CFTPInfo& account, IInetUploadHost* host = nullptr);

    // The reason of the last failure; empty after a success.
    const CString& GetLastError() const { return m_strError; }
    // The name of the file that failed.
    const CString& GetFailedFile() const { return m_strFailedFile; }

private:
    QObject* m_pOwner;
    CString m_strError;
    CString m_strFailedFile;
};
