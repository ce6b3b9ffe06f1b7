#include "app/cmdtargets/HelpCmdTarget.h"

#include <QDateTime>

#include "platform/mfc/CCmdUI.h"

IMPLEMENT_DYNCREATE(HelpCmdTarget, BaseCmdTarget)

namespace {
constexpr int kAddressCharacters = 40;
} // namespace

HelpCmdTarget::HelpCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_HELP_AUTOUPDATE, [] { CheckForProductUpdate(false); });
    // Nothing to check against: see CheckForProductUpdate.
    map.OnUpdate(ID_HELP_AUTOUPDATE, [](CCmdUI* ui) { ui->Enable(FALSE); });
    // The upload needs the two support dialogs and an FTP upload, which are
    // not built yet.
    map.OnUpdate(ID_HELP_UPLOADTECHFILES, [](CCmdUI* ui) { ui->Enable(FALSE); });
}

bool HelpCmdTarget::CheckForProductUpdate(bool /*automatic*/)
{
    return false;
}

CString HelpCmdTarget::SupportFolderName(const CString& address)
{
    // Characters, not UTF-16 units: a letter outside the first plane counts once.
    const QList<uint> text = address.ToQString().toUcs4().mid(0, kAddressCharacters);
    QString folder;
    for (const uint u : text) {
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
            folder += QChar(char16_t(u));
        else if (u == '.')
            folder += QStringLiteral("DOT");
        else if (u == '@')
            folder += QStringLiteral("AT");
    }
    if (folder.isEmpty())
        folder = QStringLiteral("NoEmailAddressProvided");
    return CString(folder);
}

CString HelpCmdTarget::SupportFolderPrefix(const QDateTime& local)
{
    const QDate date = local.date();
    const QTime time = local.time();
    return CString(QStringLiteral("%1%2%3-%4%5-")
                       .arg(date.year())
                       .arg(date.month(), 2, 10, QLatin1Char('0'))
                       .arg(date.day(), 2, 10, QLatin1Char('0'))
                       .arg(time.hour(), 2, 10, QLatin1Char('0'))
                       .arg(time.minute(), 2, 10, QLatin1Char('0')));
}

void HelpCmdTarget::OnUpdate(CView*, LONG, CObject*) {}
