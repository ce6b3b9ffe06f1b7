#pragma once

#include "platform/inet/CFTPInfo.h"

// Something that carries one FTP account and the base address the site is
// published under (a document, an account list).
class FTPInfoContainer
{
public:
    FTPInfoContainer() = default;
    virtual ~FTPInfoContainer() = default;

    CFTPInfo& GetFTPInfo() { return m_ftpInfo; }
    const CFTPInfo& GetFTPInfo() const { return m_ftpInfo; }
    // An account different from the one held counts as a change until the
    // holder clears it (a save).
    void SetFTPInfo(const CFTPInfo& info)
    {
        m_bFTPInfoChanged = m_bFTPInfoChanged || !(info == m_ftpInfo);
        m_ftpInfo = info;
    }
    bool GetFTPInfoChanged() const { return m_bFTPInfoChanged; }
    void ClearFTPInfoChanged() { m_bFTPInfoChanged = false; }

    virtual void SetSiteBaseUrl(const CString& url) = 0;
    virtual CString GetSiteBaseUrl() const = 0;

protected:
    CFTPInfo m_ftpInfo;
    bool m_bFTPInfoChanged = false;
};
