#pragma once

#include "platform/mfc/CString.h"

// The user name and password of the web-resources service. The name is a
// value of the user's registry (section "VWR", "WebServicesUsername"); the
// password is kept in the desktop keyring for that name and never in a
// file. Where there is no keyring the password is not kept.
struct WebServiceCredentials
{
    CString userName;
    CString password;
};

// The kept credentials. Where none are kept under "VWR", the values an
// older program left in the "Settings" section are taken instead and, when
// both are there, moved to where credentials are kept now; the old
// password value is then cleared.
WebServiceCredentials LoadWebServiceCredentials();
// Keeps both, as given; an empty name or password keeps none (a logout).
void SaveWebServiceCredentials(const CString& userName, const CString& password);
