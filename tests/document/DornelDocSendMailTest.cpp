/*
 * Runs the document's send-mail command against a shell script that takes the place of the mail
 * program, then inspects what the script received. The script leaves its arguments and a copy of
 * the attachment in a temporary directory, and RecordedMessages collects the prompt ids shown
 * meanwhile. The program setting is static on DornelDoc, so each test that changes it has to put
 * it back.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <vector>

#include "document/DornelDoc.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/mfc/DialogResults.h"
#include "RecordedMessages.h"
#include "support/TempDir.h"

namespace {

// A mail program that records its arguments, keeps a copy of the
// attachment and exits with the given code.
class FakeMailProgram
{
public:
    // The script logs one argument per line, copies its third argument, which is the attachment
    // after the two options, and ends with the chosen code. Both paths are filled in by one arg
    // call, the exit code by a second.
    FakeMailProgram(const TempDir& dir, int exitCode)
        : m_script(dir.File(QStringLiteral("mail.sh"))), m_log(dir.File(QStringLiteral("args"))),
          m_copy(dir.File(QStringLiteral("attachment")))
    {
        QFile script(m_script);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\ncp \"$3\" '%2'\nexit %3\n")
                         .arg(m_log, m_copy)
                         .arg(exitCode)
                         .toUtf8());
        // Closing flushes the script to disk; a file still open for writing may also be refused
        // when it is executed.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        DornelDoc::SetMailProgramForTest(CString(m_script));
    }
    // A null optional drops the override, unlike an empty string, which stands for having no
    // program at all.
    ~FakeMailProgram() { DornelDoc::SetMailProgramForTest(std::nullopt); }

    // An empty list means the log could not be opened, as when the program never ran. Skipping
    // empty parts drops the piece after the last newline, but would also hide an empty argument.
    QStringList Arguments() const
    {
        QFile log(m_log);
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    const QString& Copy() const { return m_copy; }

private:
    QString m_script;
    QString m_log;
    QString m_copy;
};

std::unique_ptr<DornelDoc> MakeDocument(const char16_t* title)
{
    auto document = std::make_unique<DornelDoc>();
    document->ChangeDocModel(2, 0, nullptr, true, true);
    document->SetTitleText(title);
    return document;
}

} // namespace

TEST(DornelDocSendMail, AttachesAFreshCopyLeavingTheDocumentAlone)
{
    TempDir dir;
    const QString own = dir.File(QStringLiteral("own.tzd"));
    std::unique_ptr<DornelDoc> document = MakeDocument(u"Harbour; $(rm -rf x) 'site'.tzd");
    ASSERT_TRUE(document->SaveToNewCompoundFile(own));
    // Makes the current undo position the saved one, so the later IsModified check speaks only
    // about the sending.
    document->RememberSavedCmdPosition();
    VCFFStorage* root = document->GetRootStorage();
    const qint64 ownSize = QFileInfo(own).size();

    FakeMailProgram mail(dir, 0);
    ASSERT_TRUE(DornelDoc::IsSendMailAvailable());
    RecordedMessages prompts;
    EXPECT_TRUE(document->OnFileSendMail());
    EXPECT_TRUE(prompts.shown.empty());
    const QStringList arguments = mail.Arguments();
    ASSERT_EQ(arguments.size(), 3);
    EXPECT_EQ(arguments[0], QStringLiteral("--utf8"));
    EXPECT_EQ(arguments[1], QStringLiteral("--attach"));
    // The title reaches the program as it stands, never through a shell.
    EXPECT_EQ(QFileInfo(arguments[2]).fileName(), QStringLiteral("Harbour; $(rm -rf x) 'site'.tzd"));
    EXPECT_TRUE(QFileInfo::exists(arguments[2])) << "kept for the mail client";
    EXPECT_TRUE(DornelDoc::LoadCompoundFile(mail.Copy()));

    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetRootStorage(), root);
    EXPECT_EQ(root->GetPath(), CString(own));
    EXPECT_EQ(QFileInfo(own).size(), ownSize);
}

TEST(DornelDocSendMail, TitlesThatAreNoFileNameAndFailures)
{
    TempDir dir;
    const struct
    {
        const char16_t* title;
        int exitCode;
        bool sent;
        const char* attachment;
    } cases[] = {
        {u"../../escape", 0, true, "afx.tzd"},
        {u"", 0, true, "afx.tzd"},
        {u".hidden", 0, true, "afx.tzd"},
        {u"Site.tzd", 4, false, "Site.tzd"},
    };
    for (const auto& c : cases) {
        // Made anew in each round, so the script is rewritten with that row's exit code; its log
        // is overwritten on each run.
        FakeMailProgram mail(dir, c.exitCode);
        RecordedMessages prompts;
        std::unique_ptr<DornelDoc> document = MakeDocument(c.title);
        EXPECT_EQ(document->OnFileSendMail(), c.sent);
        const QStringList arguments = mail.Arguments();
        ASSERT_EQ(arguments.size(), 3);
        EXPECT_EQ(QFileInfo(arguments[2]).fileName(), QString::fromLatin1(c.attachment));
        // Exit code 4 gives a false result and prompt 61842, although the attachment was already
        // handed over.
        EXPECT_EQ(prompts.shown, c.sent ? std::vector<UINT>{} : std::vector<UINT>{61842});
    }
}

TEST(DornelDocSendMail, WithoutAMailProgramNothingIsOffered)
{
    DornelDoc::SetMailProgramForTest(CString());
    EXPECT_FALSE(DornelDoc::IsSendMailAvailable());
    RecordedMessages prompts;
    std::unique_ptr<DornelDoc> document = MakeDocument(u"Site");
    EXPECT_FALSE(document->OnFileSendMail());
    EXPECT_EQ(prompts.shown, std::vector<UINT>{61840});
    EXPECT_FALSE(document->IsModified());
    DornelDoc::SetMailProgramForTest(std::nullopt);
}
