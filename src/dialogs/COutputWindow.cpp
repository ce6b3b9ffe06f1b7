#include "dialogs/COutputWindow.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/common/InstallRegistryPath.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/MessageBoxService.h"

COutputWindow::COutputWindow(const QStringList& warnings, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_Warnings(warnings)
{
    setObjectName(QStringLiteral("COutputWindow"));
    setWindowTitle(QStringLiteral("Publish warnings"));
}

BOOL COutputWindow::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    m_pOutput = new QPlainTextEdit(this);
    m_pOutput->setObjectName(QString::number(IDC_OUTPUT));
    m_pOutput->setReadOnly(true);
    m_pOutput->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_pOutput->setLineWrapMode(QPlainTextEdit::NoWrap);
    QString text;
    for (const QString& warning : m_Warnings)
        text += warning + QLatin1Char('\n');
    m_pOutput->setPlainText(text);
    layout->addWidget(m_pOutput);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* more = buttons->addButton(QStringLiteral("&Tell me more"), QDialogButtonBox::ActionRole);
    more->setObjectName(QString::number(IDC_TELL_ME_MORE));
    more->setAutoDefault(false);
    QPushButton* close = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QString::number(IDOK));
    close->setDefault(true);
    connect(more, &QPushButton::clicked, this, [this] { OnTellMeMore(); });
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
    layout->addWidget(buttons);
    resize(480, 260);
    return TRUE;
}

void COutputWindow::OnTellMeMore()
{
    const QUrl address = GetInstallRegistryAddress(CString(u"HELP"), CString(u"PublishWarningsURL"));
    if (address.isEmpty())
        return;
    if (!DesktopService::OpenUrl(address))
        MessageBoxService::Show(IDS_CANNOT_LAUNCH_BROWSER, MB_OK | MB_ICONWARNING, this);
}
