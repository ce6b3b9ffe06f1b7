/*
 * Runs the support-file upload and the connection test, each on a session of its own. Both clear
 * the kept error first and copy the session's reason on failure, as the session ends with the
 * call.
 */
#include "platform/inet/CInetOperation.h"

#include <QFileInfo>

#include "platform/inet/CFTPInfo.h"
#include "platform/inet/CInetFileList.h"
#include "platform/inet/CInetSession.h"
#include "platform/inet/IInetUploadHost.h"

bool CInetOperation::DoFtpUpload(const CFTPInfo& account, const CInetFileList& files)
{
    m_strError.Empty();
    m_strFailedFile.Empty();
    // The support files go by FTP whatever the account says.
    CFTPInfo ftp = account;
    // Set on a copy, so the caller's account keeps its protocol.
    ftp.SetProtocol(CFTPInfo::Ftp);
    CInetSession session(ftp);
    for (int i = 0; i < files.GetCount(); ++i) {
        const QString path = files.GetAt(i).path.ToQString();
        // The local folder is dropped: "/tmp/pics/a.png" is sent as "a.png.part" and then renamed
        // "a.png".
        const QString name = QFileInfo(path).fileName();
        if (!session.Upload(path, name, name + QStringLiteral(".part"))) {
            m_strError = CString(session.GetError());
            m_strFailedFile = CString(name);
            return false;
        }
    }
    return true;
}

bool CInetOperation::TestConnection(const CFTPInfo& account, IInetUploadHost* host)
{
    m_strError.Empty();
    m_strFailedFile.Empty();
    CInetSession::HostKeyQuestion ask;
    if (host)
        ask = [host](const QString& name, const QString& key) { return host->AskHostKey(name, key); };
    CInetSession session(account, ask);
    if (session.TestConnection())
        return true;
    m_strError = CString(session.GetError());
    return false;
}
