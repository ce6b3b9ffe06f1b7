#pragma once

#include "platform/mfc/CString.h"

// One web link the installation offers (a key under "WebSites").
struct WebLink
{
    CString m_strHint;
    CString m_strRadioHint;
    CString m_strUrl;
    CString m_strKeyName;
    int m_nWebSpace = 0;
};
