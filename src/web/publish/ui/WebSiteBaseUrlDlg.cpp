/*
 * Asks for the site's base address and stores it through a document command. OnInitDialog shows
 * the current address or the bare scheme text, and each edit lets HasAddress decide whether OK is
 * enabled. OnOK tests the same condition again, passes the text through NormaliseUrl and runs a
 * WebSitePropertiesCmd in its own transaction before closing.
 */
#include "web/publish/ui/WebSiteBaseUrlDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/web/WebSitePropertiesCmd.h"
#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "web/export/HtmlEscape.h"

namespace {

constexpr UINT IDS_ENTER_URL = 27411;

} // namespace

WebSiteBaseUrlDlg::WebSiteBaseUrlDlg(DornelDoc* document, const CString& prompt, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_strPrompt(ReplaceVersionPlaceholders(prompt)),
      m_pUrl(new QLineEdit(this))
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(m_strPrompt.ToQString(), this);
    explanation->setObjectName(QString::number(IDC_PROMPT));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    layout->addWidget(new QLabel(DialogText(IDS_ENTER_URL), this));
    m_pUrl->setObjectName(QString::number(IDC_URL));
    layout->addWidget(m_pUrl);
    layout->addWidget(MakeOkCancelButtons(*this, &m_pOK));
    // m_pOK is filled in by MakeOkCancelButtons above and has no value before that, so this
    // connection must come after it.
    connect(m_pUrl, &QLineEdit::textChanged, this, [this] { m_pOK->setEnabled(HasAddress()); });
}

CString WebSiteBaseUrlDlg::NormaliseUrl(const CString& url)
{
    QString text = url.ToQString().trimmed();
    if (text.compare(QLatin1String("http://"), Qt::CaseInsensitive) == 0)
        return CString();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('/')) && !text.endsWith(QLatin1Char('\\')))
        text += QLatin1Char('/');
    if (!text.isEmpty() && !text.contains(QLatin1Char(':')))
        text.prepend(QLatin1String("http://"));
    return CanonicalizeUrl(CString(text));
}

bool WebSiteBaseUrlDlg::HasAddress() const
{
    const QString text = m_pUrl->text().trimmed();
    return !text.isEmpty() && text != DialogText(IDS_HTTP);
}

BOOL WebSiteBaseUrlDlg::OnInitDialog()
{
    const CString current = m_pDocument ? m_pDocument->GetSiteBaseUrl() : CString();
    m_pUrl->setText(current.IsEmpty() ? DialogText(IDS_HTTP) : current.ToQString());
    // Set explicitly because textChanged is not emitted when the text stays the same.
    m_pOK->setEnabled(HasAddress());
    return TRUE;
}

void WebSiteBaseUrlDlg::OnOK()
{
    // Without an address OK is disabled; Return lands here too.
    if (!HasAddress() || !m_pDocument)
        return;
    auto* command = new WebSitePropertiesCmd(*m_pDocument);
    // The current m_bForceAbsoluteLinks is passed back in, so the dialog changes the address and
    // leaves that setting as it was.
    command->SetBaseUrl(NormaliseUrl(CString(m_pUrl->text())), m_pDocument->GetKeyValues().m_bForceAbsoluteLinks);
    {
        // The description is read before the command is wrapped in the CPtr. The inner block
        // destroys the transaction before the base OnOK closes the dialog.
        CmdTransaction transaction(m_pDocument, command->GetDescription(0));
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
    }
    VCResourceDialog::OnOK();
}
