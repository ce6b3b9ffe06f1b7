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
    void SetFTPInfo(const CFTPInfo& info) { m_ftpInfo = info; }

    virtual void SetSiteBaseUrl(const CString& url) = 0;
    virtual CString GetSiteBaseUrl() const = 0;

protected:
    CFTPInfo m_ftpInfo;
};
