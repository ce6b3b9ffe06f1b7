#include "platform/inet/CInetOperation.h"

#include <QFileInfo>

#include "platform/inet/CFTPInfo.h"
#include "platform/inet/CInetFileList.h"
#include "platform/inet/CInetSession.h"

bool CInetOperation::DoFtpUpload(const CFTPInfo& account, const CInetFileList& files)
{
    m_strError.Empty();
    m_strFailedFile.Empty();
    // The support files go by FTP whatever the account says.
    CFTPInfo ftp = account;
    ftp.SetProtocol(CFTPInfo::Ftp);
    CInetSession session(ftp);
    for (int i = 0; i < files.GetCount(); ++i) {
        const QString path = files.GetAt(i).path.ToQString();
        const QString name = QFileInfo(path).fileName();
        if (!session.Upload(path, name, name + QStringLiteral(".part"))) {
            m_strError = CString(session.GetError());
            m_strFailedFile = CString(name);
            return false;
        }
    }
    return true;
}
