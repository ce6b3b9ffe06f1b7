/*
 * Stores, reads, replaces and deletes passwords through a private D-Bus session, keyed by server
 * and user. The order matters: the failing calls come before StartKeyring, and later reads depend
 * on what earlier steps stored. Where the session or the keyring cannot be started, the test is
 * skipped.
 */
#include <gtest/gtest.h>

#include "support/PrivateKeyring.h"
#include "platform/common/VCPasswordKeyring.h"

using Result = VCPasswordKeyring::Result;

// One sequence, since the keyring client keeps its first bus connection:
// first the bus without a keyring, then with one.
TEST(VCPasswordKeyringTest, KeepsReadsReplacesAndDeletesOnlyInTheKeyring)
{
    PrivateKeyring& bus = PrivateKeyring::Get();
    if (!bus.GetProblem().isEmpty())
        GTEST_SKIP() << "No private D-Bus session: " << bus.GetProblem().toStdString();

    QString error;
    QString password;
    // No keyring answers on the bus yet, so this must report Failed with a message instead of
    // seeming to succeed.
    EXPECT_EQ(VCPasswordKeyring::Keep(u"ftp.example.org"_qs, u"anna"_qs, u"secret"_qs, &error), Result::Failed);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(error.contains(u"not kept"_qs)) << error.toStdString();
    // Cleared so that the message checked below can come only from Read.
    error.clear();
    EXPECT_EQ(VCPasswordKeyring::Read(u"ftp.example.org"_qs, u"anna"_qs, password, &error), Result::Failed);
    EXPECT_TRUE(password.isEmpty());
    EXPECT_FALSE(error.isEmpty());

    if (!bus.StartKeyring())
        GTEST_SKIP() << "No keyring: " << bus.GetProblem().toStdString();

    ASSERT_EQ(VCPasswordKeyring::Keep(u"ftp.example.org"_qs, u"anna"_qs, u"first one"_qs, &error), Result::Ok)
        << error.toStdString();
    ASSERT_EQ(VCPasswordKeyring::Read(u"ftp.example.org"_qs, u"anna"_qs, password, &error), Result::Ok);
    EXPECT_EQ(password, u"first one"_qs);

    // Keeping a second password for the same pair overwrites the first, and the text outside ASCII
    // must come back unchanged.
    ASSERT_EQ(VCPasswordKeyring::Keep(u"ftp.example.org"_qs, u"anna"_qs, u"zweites Passwort ü"_qs), Result::Ok);
    ASSERT_EQ(VCPasswordKeyring::Read(u"ftp.example.org"_qs, u"anna"_qs, password), Result::Ok);
    EXPECT_EQ(password, u"zweites Passwort ü"_qs);

    // Another user, another server, and pairs that would run together.
    ASSERT_EQ(VCPasswordKeyring::Keep(u"b@ftp.example.org"_qs, u"anna"_qs, u"other"_qs), Result::Ok);
    struct Case
    {
        QString server;
        QString user;
        Result result;
        QString password;
    };
    const Case cases[] = {
        {u"ftp.example.org"_qs, u"bert"_qs, Result::Missing, QString()},
        {u"ftp.example.net"_qs, u"anna"_qs, Result::Missing, QString()},
        {u"ftp.example.org"_qs, u"anna@b"_qs, Result::Missing, QString()},
        {u"b@ftp.example.org"_qs, u"anna"_qs, Result::Ok, u"other"_qs},
        {u"ftp.example.org"_qs, u"anna"_qs, Result::Ok, u"zweites Passwort ü"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.user + u"@"_qs + c.server).toStdString());
        EXPECT_EQ(VCPasswordKeyring::Read(c.server, c.user, password), c.result);
        // The variable still holds the password of an earlier read, so the Missing cases also
        // check that it is emptied.
        EXPECT_EQ(password, c.password);
    }

    EXPECT_EQ(VCPasswordKeyring::Delete(u"ftp.example.org"_qs, u"anna"_qs), Result::Ok);
    EXPECT_EQ(VCPasswordKeyring::Read(u"ftp.example.org"_qs, u"anna"_qs, password), Result::Missing);
    // Deleting an entry that is already gone counts as Ok, unlike reading it, which gives Missing.
    EXPECT_EQ(VCPasswordKeyring::Delete(u"ftp.example.org"_qs, u"anna"_qs), Result::Ok);
    // The similar pair must have survived the deletion.
    EXPECT_EQ(VCPasswordKeyring::Read(u"b@ftp.example.org"_qs, u"anna"_qs, password), Result::Ok);
    EXPECT_EQ(VCPasswordKeyring::Delete(u"b@ftp.example.org"_qs, u"anna"_qs), Result::Ok);
}
