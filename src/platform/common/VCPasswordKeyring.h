#pragma once

#include <QString>

// Kept passwords (FTP accounts, services), one for each server and user,
// in the desktop keyring and nowhere else: with no keyring a password is
// not kept, never written to a file instead. Each call waits for the
// keyring's answer, letting events run meanwhile.
class VCPasswordKeyring
{
public:
    enum class Result
    {
        Ok,
        // Read: nothing is kept for that server and user.
        Missing,
        // No keyring, or it refused: GetError says why.
        Failed
    };

    // Keeps the password, replacing one kept before.
    static Result Keep(const QString& server, const QString& user, const QString& password, QString* error = nullptr);
    static Result Read(const QString& server, const QString& user, QString& password, QString* error = nullptr);
    // Removing what is not there succeeds.
    static Result Delete(const QString& server, const QString& user, QString* error = nullptr);

    // The keyring's entry name for that server and user; the user is
    // escaped so that no two pairs share a name.
    static QString EntryName(const QString& server, const QString& user);
};
