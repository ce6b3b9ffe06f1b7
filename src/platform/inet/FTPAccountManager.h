#pragma once

#include <QString>

#include <map>
#include <utility>
#include <vector>

#include "platform/inet/CFTPInfo.h"
#include "platform/inet/CInetSession.h"

class FTPInfoContainer;
class VCRegistry;

// The FTP accounts of the user (kept in the user's registry under the FTP
// settings key) and of the document in hand (its container). No password is
// ever written there: one the user asks to keep goes to the desktop keyring
// by server and user, any other lasts only while the program runs.
class FTPAccountManager
{
public:
    static FTPAccountManager* Instance();

    // The document whose own account joins the list; null for none.
    void SetFTPInfoContainer(FTPInfoContainer* container) { m_pContainer = container; }
    FTPInfoContainer* GetFTPInfoContainer() const { return m_pContainer; }

    // Every account: the user's in their stored order, then the document's
    // own when it is kept in the document and named. Passwords come from the
    // keyring for accounts that keep them, else from this run.
    void LoadFTPAccountDetails(std::vector<CFTPInfo>* accounts);
    // Stores the list: the user's accounts replace those in the registry,
    // one kept in the document becomes the container's account. False, with
    // GetLastError, when a password could not be kept (the keyring is
    // missing or refused); everything else is stored all the same.
    bool SaveAccountDetails(const std::vector<CFTPInfo>& accounts);

    const QString& GetLastError() const { return m_strError; }

    // The friendly name of the account used last, or empty.
    CString LoadLastFTPUsed() const;
    void SaveLastFTPUsed(const CString& name);

    // The password typed for this account in this run (not kept), or the
    // kept one: both go through here so that the list shows them.
    void SetSessionPassword(const CFTPInfo& account);

    // The registry that holds the user's accounts; null puts the
    // application's user registry back (tests give their own).
    void SetRegistry(VCRegistry* registry) { m_pRegistry = registry; }

    // The section of the FTP settings in the user's registry.
    static CString SettingsKey();

    // The connections' settings stored there: "ConnectTimeout" and
    // "StallTimeout" in seconds, "CAFile" (certificates to trust besides the
    // system's) and "KnownHostsFile"; what is missing or not above zero
    // keeps the sessions' default.
    CInetSession::Settings LoadConnectionSettings() const;

private:
    FTPAccountManager() = default;
    VCRegistry* Registry() const;
    // Fills in the password of an account from the keyring or this run.
    void FillPassword(CFTPInfo& account) const;

    FTPInfoContainer* m_pContainer = nullptr;
    VCRegistry* m_pRegistry = nullptr;
    QString m_strError;
    // Passwords typed in this run, by server and user.
    std::map<std::pair<QString, QString>, QString> m_sessionPasswords;
};
