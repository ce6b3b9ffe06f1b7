/*
 * Loads and saves the account of the web service, splitting it between the user's registry (name)
 * and the desktop keyring (password, filed under that name). Loading also carries over values from
 * the older registry section. Because the name is the key to the password, both functions need the
 * stored name before they can reach the keyring entry.
 */
#include "web/objects/ui/WebServiceCredentials.h"

#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCPasswordKeyring.h"
#include "platform/common/VCRegistry.h"

namespace {

// The same two value names are looked up in both sections; only the section tells current values
// from old ones.
const CString kSection(u"VWR");
const CString kOldSection(u"Settings");
const CString kUserName(u"WebServicesUsername");
const CString kPassword(u"WebServicesPassword");
// The keyring's server name of the service's passwords.
const QString kKeyringServer = QStringLiteral("VWR");

} // namespace

WebServiceCredentials LoadWebServiceCredentials()
{
    WebServiceCredentials credentials;
    VCRegistry* user = VCAppRegistry::User();
    if (!user)
        return credentials;
    // The presence of the name decides, not its content: an empty name stored here gives empty
    // credentials and the old section is not consulted.
    if (user->GetValueType(kSection, kUserName)) {
        credentials.userName = user->GetString(kSection, kUserName);
        QString password;
        // When the keyring has no answer, the name is still returned, with an empty password.
        if (!credentials.userName.IsEmpty() &&
            VCPasswordKeyring::Read(kKeyringServer, credentials.userName.ToQString(), password) ==
                VCPasswordKeyring::Result::Ok)
            credentials.password = CString(password);
        return credentials;
    }
    credentials.userName = user->GetString(kOldSection, kUserName);
    credentials.password = user->GetString(kOldSection, kPassword);
    // A password in a settings file is one anybody reading it has: it moves
    // to the keyring, and leaves the file only once the keyring holds it.
    if (!credentials.userName.IsEmpty() && !credentials.password.IsEmpty() &&
        VCPasswordKeyring::Keep(kKeyringServer, credentials.userName.ToQString(),
                                credentials.password.ToQString()) == VCPasswordKeyring::Result::Ok) {
        // Storing the name makes later loads take the branch above. If the keyring refused the
        // password, neither value is touched and the next load tries again.
        user->Set(kSection, kUserName, credentials.userName);
        user->Set(kOldSection, kPassword, CString());
    }
    return credentials;
}

void SaveWebServiceCredentials(const CString& userName, const CString& password)
{
    VCRegistry* user = VCAppRegistry::User();
    if (!user)
        return;
    // Read before the new name overwrites it, as it is the only key to the previous password.
    // Deleting also has to precede Keep: for an unchanged name the reverse order would remove the
    // password just stored.
    const CString previous = user->GetString(kSection, kUserName);
    if (!previous.IsEmpty())
        VCPasswordKeyring::Delete(kKeyringServer, previous.ToQString());
    user->Set(kSection, kUserName, userName);
    if (!userName.IsEmpty() && !password.IsEmpty())
        VCPasswordKeyring::Keep(kKeyringServer, userName.ToQString(), password.ToQString());
}
