/*
 * Moves accounts between three stores: the registry for the plain fields, the desktop keyring for
 * passwords to be kept, and a map in memory for passwords of this run. Loading rebuilds the list
 * from the registry, fills in each password and then adds the document's account. Saving notes the
 * old logins first, settles the passwords, and then rewrites the registry list and the container.
 * Both directions walk one table of text fields, while port, passive mode and the save flag are
 * handled beside it.
 */
#include "platform/inet/FTPAccountManager.h"

#include <set>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCPasswordKeyring.h"
#include "platform/common/VCRegistry.h"
#include "platform/inet/FTPInfoContainer.h"

namespace {

constexpr UINT IDS_FTP_SETTINGS_KEY = 3210;

const CString kAccounts(u"Accounts");
const CString kLastUsed(u"LastFTPUsed");

// One registry value of an account: the stored form of one field.
struct AccountValue
{
    const char16_t* name;
    CString (*get)(const CFTPInfo&);
    void (*set)(CFTPInfo&, const CString&);
};

// Load and save both loop over this table, so a row added here is read and written at once.
// Renaming a value makes the ones already stored under the old name unreadable.
const AccountValue kAccountValues[] = {
    {u"FriendlyName", [](const CFTPInfo& a) { return a.GetFriendlyName(); },
     [](CFTPInfo& a, const CString& v) { a.SetFriendlyName(v); }},
    {u"Server", [](const CFTPInfo& a) { return a.GetServer(); }, [](CFTPInfo& a, const CString& v) { a.SetServer(v); }},
    {u"SubFolder", [](const CFTPInfo& a) { return a.GetSubFolder(); },
     [](CFTPInfo& a, const CString& v) { a.SetSubFolder(v); }},
    {u"UserName", [](const CFTPInfo& a) { return a.GetUserName(); },
     [](CFTPInfo& a, const CString& v) { a.SetUserName(v); }},
    {u"TransferType", [](const CFTPInfo& a) { return a.GetTranferTypeAsString(); },
     [](CFTPInfo& a, const CString& v) { a.SetTranferTypeFromString(v); }},
    {u"HttpUrl", [](const CFTPInfo& a) { return a.GetHttpUrl(); }, [](CFTPInfo& a, const CString& v) { a.SetHttpUrl(v); }},
    {u"Protocol", [](const CFTPInfo& a) { return a.GetProtocolAsString(); },
     [](CFTPInfo& a, const CString& v) { a.SetProtocolFromString(v); }},
};

CString AccountList()
{
    return FTPAccountManager::SettingsKey() + CString(u"\\") + kAccounts;
}

// The name is the registry subkey, which saving makes from a running number; the friendly name is
// a value inside it.
CString AccountKey(const CString& name)
{
    return AccountList() + CString(u"\\") + name;
}

// The key for session passwords and for the set of kept logins. Accounts with the same server and
// user therefore share one password, whatever their friendly names.
std::pair<QString, QString> Login(const CFTPInfo& account)
{
    return {account.GetServer().ToQString(), account.GetUserName().ToQString()};
}

} // namespace

FTPAccountManager* FTPAccountManager::Instance()
{
    static FTPAccountManager manager;
    return &manager;
}

CString FTPAccountManager::SettingsKey()
{
    return LoadResString(IDS_FTP_SETTINGS_KEY);
}

CInetSession::Settings FTPAccountManager::LoadConnectionSettings() const
{
    CInetSession::Settings settings;
    const VCRegistry* registry = Registry();
    if (!registry)
        return settings;
    const CString key = SettingsKey();
    // Zero stands for a missing value, so a stored 0 or -5 leaves the default of 30 seconds in
    // place.
    if (const int seconds = registry->GetInt(key, CString(u"ConnectTimeout"), 0); seconds > 0)
        settings.connectTimeout = seconds;
    if (const int seconds = registry->GetInt(key, CString(u"StallTimeout"), 0); seconds > 0)
        settings.stallTimeout = seconds;
    settings.caFile = registry->GetString(key, CString(u"CAFile")).ToQString();
    settings.knownHostsFile = registry->GetString(key, CString(u"KnownHostsFile")).ToQString();
    return settings;
}

VCRegistry* FTPAccountManager::Registry() const
{
    // Looked up on each call, so SetRegistry takes effect at once. Callers check the result for
    // null.
    return m_pRegistry ? m_pRegistry : VCAppRegistry::Instance()->GetRegistry(0);
}

void FTPAccountManager::FillPassword(CFTPInfo& account) const
{
    if (account.IsSavePassword()) {
        QString kept;
        if (VCPasswordKeyring::Read(account.GetServer().ToQString(), account.GetUserName().ToQString(), kept)
            == VCPasswordKeyring::Result::Ok) {
            account.SetPassword(CString(kept));
            return;
        }
        // Lost from the keyring: typed again, it lasts for this run.
        account.SetSavePassword(false);
    }
    // A login without a session password gets an empty one, replacing whatever the account held.
    const auto found = m_sessionPasswords.find(Login(account));
    account.SetPassword(found == m_sessionPasswords.end() ? CString() : CString(found->second));
}

void FTPAccountManager::LoadFTPAccountDetails(std::vector<CFTPInfo>* accounts)
{
    if (!accounts)
        return;
    accounts->clear();
    VCRegistry* registry = Registry();
    if (registry) {
        for (const CString& name : registry->GetKeyList(AccountList())) {
            const CString key = AccountKey(name);
            CFTPInfo account;
            for (const AccountValue& value : kAccountValues)
                value.set(account, registry->GetString(key, CString(value.name)));
            // A missing port is read as -1.
            account.SetPort(registry->GetInt(key, CString(u"Port"), -1));
            account.SetPassiveMode(registry->GetInt(key, CString(u"Passive"), 0) != 0 ? 1 : 0);
            account.SetSavePassword(registry->GetBool(key, CString(u"SavePassword")));
            account.SetStoredInRegistry(true);
            // Nameless entries are dropped before the keyring is asked about them.
            if (account.GetFriendlyName().IsEmpty())
                continue;
            FillPassword(account);
            accounts->push_back(account);
        }
    }
    if (m_pContainer) {
        // A copy, so filling in its password below leaves the container's account as it was.
        CFTPInfo own = m_pContainer->GetFTPInfo();
        // A registry account with the same friendly name takes precedence, and the document's is
        // then left out.
        const bool listed = std::any_of(accounts->begin(), accounts->end(), [&](const CFTPInfo& a) {
            return a.GetFriendlyName() == own.GetFriendlyName();
        });
        if (own.IsStoredInDocument() && !own.GetFriendlyName().IsEmpty() && !listed) {
            // A password that came with the document's account is used before the keyring or this
            // run.
            if (own.GetPassword().IsEmpty())
                FillPassword(own);
            accounts->push_back(own);
        }
    }
}

bool FTPAccountManager::SaveAccountDetails(const std::vector<CFTPInfo>& accounts)
{
    m_strError.clear();
    std::vector<CFTPInfo> before;
    {
        FTPInfoContainer* container = m_pContainer;
        m_pContainer = nullptr;
        // Only the stored form matters here: no keyring reads.
        VCRegistry* registry = Registry();
        if (registry) {
            // Must run before DeleteKey below, which removes the servers, users and flags needed
            // to find outdated keyring entries.
            for (const CString& name : registry->GetKeyList(AccountList())) {
                CFTPInfo account;
                const CString key = AccountKey(name);
                account.SetServer(registry->GetString(key, CString(u"Server")));
                account.SetUserName(registry->GetString(key, CString(u"UserName")));
                account.SetSavePassword(registry->GetBool(key, CString(u"SavePassword")));
                before.push_back(account);
            }
        }
        // The document's previous account counts as well, so its kept password can also be
        // dropped.
        if (container)
            before.push_back(container->GetFTPInfo());
        m_pContainer = container;
    }

    bool kept = true;
    // Logins whose keyring entry must survive. If an account saved as user "ann" is now "bob",
    // only "bob" is in here, and the entry for "ann" is deleted below unless another account still
    // keeps it.
    std::set<std::pair<QString, QString>> keeping;
    std::vector<CFTPInfo> stored;
    // Taken by value because the save flag may be cleared below; the caller's list keeps its own
    // flag.
    for (CFTPInfo account : accounts) {
        // Done even for passwords meant for the keyring, so they still work in this run if keeping
        // them fails. Without the check, an empty password would erase the one typed earlier.
        if (!account.GetPassword().IsEmpty())
            SetSessionPassword(account);
        if (account.IsSavePassword() && !account.GetPassword().IsEmpty()) {
            QString error;
            if (VCPasswordKeyring::Keep(account.GetServer().ToQString(), account.GetUserName().ToQString(),
                                        account.GetPassword().ToQString(), &error)
                == VCPasswordKeyring::Result::Ok) {
                keeping.insert(Login(account));
            } else {
                // Not kept: it lasts for this run only.
                account.SetSavePassword(false);
                // With several failures, the last reason is the one reported.
                m_strError = error;
                kept = false;
            }
        } else if (account.IsSavePassword()) {
            // Marked to be kept but given without a password: the entry already in the keyring
            // stays.
            keeping.insert(Login(account));
        }
        stored.push_back(account);
    }
    // A password no account keeps any more leaves the keyring.
    for (const CFTPInfo& old : before)
        if (old.IsSavePassword() && !keeping.count(Login(old)))
            VCPasswordKeyring::Delete(old.GetServer().ToQString(), old.GetUserName().ToQString());

    VCRegistry* registry = Registry();
    if (registry) {
        // Clearing the list first removes accounts the user deleted: when three become two, the
        // old subkey "2" would otherwise be loaded again.
        registry->DeleteKey(AccountList());
        int index = 0;
        for (const CFTPInfo& account : stored) {
            if (account.IsStoredInDocument())
                continue;
            // The number advances only for accounts written here. With a document account between
            // two of the user's, those two get "0" and "1", without a gap.
            const CString key = AccountKey(CString(QString::number(index++)));
            for (const AccountValue& value : kAccountValues)
                registry->Set(key, CString(value.name), value.get(account));
            registry->Set(key, CString(u"Port"), account.GetPort());
            registry->Set(key, CString(u"Passive"), account.GetPassiveMode());
            // Written after the keyring step, so an account whose password could not be kept is
            // stored with 0.
            registry->Set(key, CString(u"SavePassword"), account.IsSavePassword() ? 1 : 0);
        }
    }
    if (m_pContainer) {
        // If several accounts are marked as stored in the document, the last one stays; if none
        // is, the container is not touched.
        for (const CFTPInfo& account : stored)
            if (account.IsStoredInDocument())
                m_pContainer->SetFTPInfo(account);
    }
    return kept;
}

void FTPAccountManager::SetSessionPassword(const CFTPInfo& account)
{
    // An empty password forgets the login, so the map holds no empty entries.
    if (account.GetPassword().IsEmpty())
        m_sessionPasswords.erase(Login(account));
    else
        m_sessionPasswords[Login(account)] = account.GetPassword().ToQString();
}

CString FTPAccountManager::LoadLastFTPUsed() const
{
    VCRegistry* registry = Registry();
    return registry ? registry->GetString(SettingsKey(), kLastUsed) : CString();
}

void FTPAccountManager::SaveLastFTPUsed(const CString& name)
{
    if (VCRegistry* registry = Registry())
        registry->Set(SettingsKey(), kLastUsed, name);
}
