#pragma once

#include <QString>

#include "platform/mfc/CString.h"

class CFTPInfo;
class CInetFileList;
class IInetUploadHost;
struct CInetUploadOptions;

// Uploads a published site from its local folder to an account's server.
class CFTPUtils
{
public:
    // Sends the published files (less the placeholder pages) that the
    // server's list file says are new or changed, each under a temporary
    // name renamed once complete; deletes, on a full-site upload when asked,
    // the files the old list names and the new one does not; then writes
    // the list file ("TessaryDb.txt": path, size and SHA-1), last. Without
    // options or in an attended upload only changed files go; a quick
    // publish likewise. 1 on success, 0 with the reason in GetLastError.
    static int DoFtpUpdate(const CString& title, const CString& localFolder, const CInetFileList& published,
                           const CInetFileList& placeholders, const CFTPInfo& account, const CString& listFileName,
                           bool fullSite, IInetUploadHost* host, const CInetUploadOptions* options, bool quick);
    static const QString& GetLastError();
    // The files the last successful upload sent and deleted.
    static int GetLastSentCount();
    static int GetLastDeletedCount();
};
