// Send Mail: a fresh copy of the document handed to the desktop's mail
// program as an attachment.
#include "document/DornelDoc.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"

namespace {

constexpr UINT kMailLoadFailedText = 61840;
constexpr UINT kMailSendFailedText = 61842;
// The mail program only hands the message to the mail client.
constexpr int kMailProgramTimeoutMs = 120000;

std::optional<CString>& MailProgramOverride()
{
    static std::optional<CString> program;
    return program;
}

// A title that can stand as one file name in the attachment folder, or
// the fallback name.
QString AttachmentName(const CString& title)
{
    const QString name = title.ToQString().trimmed();
    const bool plain = !name.isEmpty() && !name.startsWith(u'.') && name.size() <= 200 &&
                       std::none_of(name.begin(), name.end(), [](QChar c) {
                           return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control;
                       });
    return plain ? name : QStringLiteral("afx.tzd");
}

void ReportMailFailure(UINT text)
{
    IResourcePrompts::Show(text, LoadResString(text), MB_ICONWARNING | MB_OK);
}

} // namespace

CString DornelDoc::GetMailProgram()
{
    if (const std::optional<CString>& program = MailProgramOverride())
        return *program;
    // Looked for once per process, as the mail support always was.
    static const CString found = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    return found;
}

void DornelDoc::SetMailProgramForTest(const std::optional<CString>& program)
{
    MailProgramOverride() = program;
}

bool DornelDoc::IsSendMailAvailable()
{
    return !GetMailProgram().IsEmpty();
}

bool DornelDoc::OnFileSendMail()
{
    const CString program = GetMailProgram();
    if (program.IsEmpty()) {
        ReportMailFailure(kMailLoadFailedText);
        return false;
    }
    // The document counts as modified while the copy is written, so that
    // an unchanged document is written afresh too.
    struct SendMailFlag
    {
        DornelDoc& document;
        ~SendMailFlag() { document.SetSendMailInProgress(false); }
    } flag{*this};
    SetSendMailInProgress(true);

    // The mail client may read the attachment after the mail program has
    // returned, so the copy stays until the next send or the document goes.
    auto folder = std::make_shared<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tessary-mail-XXXXXX"));
    if (!folder->isValid()) {
        ReportMailFailure(kMailSendFailedText);
        return false;
    }
    const QString path = folder->filePath(AttachmentName(GetTitle()));
    // The copy leaves the document's own file and root storage alone.
    SetRememberSavedPath(false);
    if (!SaveToNewCompoundFile(path)) {
        ReportMailFailure(kMailSendFailedText);
        return false;
    }
    m_pMailFolder = folder;

    // Arguments go as a list: the path never passes through a shell.
    QProcess mail;
    mail.start(program.ToQString(), {QStringLiteral("--utf8"), QStringLiteral("--attach"), path});
    const bool sent = mail.waitForStarted() && mail.waitForFinished(kMailProgramTimeoutMs) &&
                      mail.exitStatus() == QProcess::NormalExit && mail.exitCode() == 0;
    if (!sent) {
        if (mail.state() != QProcess::NotRunning) {
            mail.kill();
            mail.waitForFinished();
        }
        ReportMailFailure(kMailSendFailedText);
        return false;
    }
    return true;
}
