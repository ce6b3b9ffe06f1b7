/*
 * Lets the user choose who sends a page as HTML e-mail, the default mail client or the program
 * itself, along with the outgoing server and the single-image option. OnInitDialog loads the three
 * settings and OnOK stores all three. UpdateEnabling ties the server field to the choice of
 * sender, since only the program's own sending uses it on this page.
 */
#include "dialogs/options/OptionsManagerHTMLMail.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/VUIHintCtrl.h"
#include "settings/AppAttributesMgr.h"
#include "web/export/publish/MailClientName.h"

OptionsManagerHTMLMail::OptionsManagerHTMLMail(DornelDoc* document, OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog),
      m_pUseClient(new QRadioButton(QStringLiteral("Send HTML E-mail using my default E-mail client"), this)),
      m_pUseProgram(new QRadioButton(
          ReplaceVersionPlaceholders(CString(u"Send HTML E-mail using %=ShortProductName%")).ToQString(),
          this)),
      m_pServer(new QLineEdit(this)),
      m_pAsImage(NewCheck(IDC_AS_IMAGE, QStringLiteral("Send entire HTML page as a single image")))
{
    m_pUseClient->setObjectName(QString::number(IDC_USE_CLIENT));
    m_pUseProgram->setObjectName(QString::number(IDC_USE_PROGRAM));
    m_pServer->setObjectName(QString::number(IDC_SERVER));
    auto* layout = new QVBoxLayout(this);
    QString client = QStringLiteral("Your default E-mail client is");
    if (!client.endsWith(u' '))
        client += u' ';
    // The client's name is read once, while the page is built, so the label does not follow a
    // later change.
    auto* clientName = new QLabel(client + GetDefaultMailClientName().ToQString(), this);
    clientName->setObjectName(QString::number(IDC_CLIENT_NAME));
    layout->addWidget(clientName);
    layout->addWidget(m_pUseClient);
    layout->addWidget(m_pUseProgram);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Outgoing mail server (SMTP):"), m_pServer);
    layout->addLayout(form);
    layout->addWidget(m_pAsImage);
    auto* hint = new VUIHintCtrl(this);
    hint->setObjectName(QString::number(IDC_HINT));
    hint->SetHintText(
        QStringLiteral("Hint\nGive the outgoing mail server when your system's e-mail settings do not "
                       "name it. A page sent as a single image shows in more mail programs."));
    layout->addWidget(hint);
    layout->addStretch(1);
    // Both radio buttons have the page as parent and so exclude each other. Once one is checked,
    // any switch toggles this button too, and watching it alone is enough.
    connect(m_pUseClient, &QRadioButton::toggled, this, [this] { UpdateEnabling(); });
}

BOOL OptionsManagerHTMLMail::OnInitDialog()
{
    OptionsManagerPage::OnInitDialog();
    // These initial values are the defaults: Get leaves its argument alone when the setting is
    // missing.
    bool useProgram = false;
    CString server;
    bool asImage = false;
    GetAppAttributes()->Get(CString(u"Send HTML Mail using Dornel"), useProgram);
    GetAppAttributes()->Get(CString(u"Send HTML Mail using Server"), server);
    GetAppAttributes()->Get(CString(u"Send HTML Mail as Image"), asImage);
    // A mail program the program cannot drive leaves it the sender.
    if (GetMailClientKind() == MailClientOther) {
        // Overrides the stored choice on the page. OnOK then saves the program as sender, even if
        // the client was stored before.
        m_pUseClient->setEnabled(false);
        useProgram = true;
    }
    (useProgram ? m_pUseProgram : m_pUseClient)->setChecked(true);
    m_pServer->setText(server.ToQString());
    m_pAsImage->setChecked(asImage);
    // Checking m_pUseProgram while neither button is checked does not toggle m_pUseClient, so no
    // signal would arrive in that case.
    UpdateEnabling();
    return TRUE;
}

void OptionsManagerHTMLMail::UpdateEnabling()
{
    m_pServer->setEnabled(m_pUseProgram->isChecked());
}

void OptionsManagerHTMLMail::OnOK()
{
    VCAttributesMgr* settings = GetAppAttributes();
    settings->Set(CString(u"Send HTML Mail using Dornel"), m_pUseProgram->isChecked());
    // Saved even while the field is disabled, so the server is still there when the user switches
    // back to sending with the program.
    settings->Set(CString(u"Send HTML Mail using Server"), CString(m_pServer->text().trimmed()));
    settings->Set(CString(u"Send HTML Mail as Image"), m_pAsImage->isChecked());
    OptionsManagerPage::OnOK();
}
