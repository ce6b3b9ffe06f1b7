/*
 * Collects a pasted advertisement snippet and turns it into a GoogleAdsenseObject. The constructor
 * builds the controls, and OnInitDialog fills the box from an existing object, if one was given.
 * OnOK stores the text in m_strCode, tests it and closes the dialog; CreateObject builds its
 * result from that stored text and not from the box, so it belongs after OK.
 */
#include "dialogs/objects/WebGoogleAdsenseDlg.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/objects/GoogleAdsenseObject.h"

namespace {

constexpr UINT kHelpContext = 1;

} // namespace

WebGoogleAdsenseDlg::WebGoogleAdsenseDlg(const GoogleAdsenseObject* object, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pObject(object)
{
    setWindowTitle(QStringLiteral("Embed your Google Adsense advertisement"));
    auto* layout = new QVBoxLayout(this);
    auto* signUp = new QHBoxLayout;
    auto* account = new QLabel(QStringLiteral("To use Google Adsense within your website, you will need an account "
                                              "with Google, Click on the button to sign up."),
                               this);
    account->setWordWrap(true);
    signUp->addWidget(account, 1);
    auto* website = new QPushButton(QStringLiteral("Go to Google Adsense website"), this);
    website->setObjectName(QString::number(IDC_SIGN_UP));
    signUp->addWidget(website);
    layout->addLayout(signUp);
    auto* instructions = new QLabel(
        QStringLiteral("Use your Google Adsense account to generate the type of advertisment you wish to display on "
                       "your webpage.\n\nCopy and Paste the Google Adsense generated code snippet into the box below:"),
        this);
    instructions->setWordWrap(true);
    layout->addWidget(instructions);
    m_pCode = new QPlainTextEdit(this);
    m_pCode->setObjectName(QString::number(IDC_CODE));
    layout->addWidget(m_pCode, 1);
    auto* paste = new QPushButton(QStringLiteral("Paste from Clipboard"), this);
    paste->setObjectName(QString::number(IDC_PASTE));
    auto* buttons = MakeOkCancelButtons(*this);
    auto* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QString::number(IDC_HELP));
    auto* row = new QHBoxLayout;
    row->addWidget(paste);
    row->addStretch(1);
    row->addWidget(buttons);
    layout->addLayout(row);
    connect(website, &QPushButton::clicked, this, [this] { OnSignUp(); });
    connect(paste, &QPushButton::clicked, this, [this] { OnPaste(); });
    connect(help, &QPushButton::clicked, this, [] {
        if (CWinApp* app = CWinApp::Get())
            app->WinHelpInternal(HelpTopic, kHelpContext);
    });
}

BOOL WebGoogleAdsenseDlg::OnInitDialog()
{
    if (m_pObject)
        m_pCode->setPlainText(m_pObject->GetCode().ToQString());
    return TRUE;
}

// The address comes from the string resources; the message appears when OpenUrl reports failure.
void WebGoogleAdsenseDlg::OnSignUp()
{
    if (!DesktopService::OpenUrl(QUrl(LoadResString(IDS_SIGN_UP_ADDRESS).ToQString())))
        MessageBoxService::Show(IDS_NO_BROWSER, MB_OK | MB_ICONWARNING, this);
}

void WebGoogleAdsenseDlg::OnPaste()
{
    // Nothing happens when the clipboard holds no text.
    const QString text = QGuiApplication::clipboard()->text();
    // setPlainText replaces the whole box and clears its undo history, so without this test an
    // empty clipboard would wipe the user's code.
    if (!text.isEmpty())
        m_pCode->setPlainText(text);
}

// Used after a refused OK: with the whole text selected, typing or Ctrl+V replaces it.
void WebGoogleAdsenseDlg::SelectCode()
{
    m_pCode->setFocus();
    m_pCode->selectAll();
}

// A rough test by substrings: each part must occur somewhere, in whatever order, and the values
// are not looked at. Case and spacing are evened out first, so "Google_ad_width = 728;" becomes
// "google_ad_width=728;" and contains "google_ad_width=". The parts must therefore stay in lower
// case and without spaces.
bool WebGoogleAdsenseDlg::LooksLikeSnippet(const CString& code)
{
    QString copy = code.ToQString().trimmed().toLower();
    copy.remove(u' ').remove(u'\t').remove(u'\r').remove(u'\n');
    for (const char* part : {"google_ad_width=", "google_ad_height=", "google_ad_client=", "google_ad_slot=",
                             "<script", "</script>"})
        if (!copy.contains(QLatin1String(part)))
            return false;
    return true;
}

void WebGoogleAdsenseDlg::OnOK()
{
    // Stored before the tests, so m_strCode holds the latest attempt, even a refused one.
    m_strCode = CString(m_pCode->toPlainText());
    if (m_strCode.IsEmpty()) {
        MessageBoxService::Show(IDS_NO_CODE, MB_OK | MB_ICONWARNING, this);
        SelectCode();
        return;
    }
    // Text that fails the test is still accepted if the user answers Yes. A text that passes
    // raises no question, because && stops at its first operand.
    if (!LooksLikeSnippet(m_strCode) &&
        MessageBoxService::Show(IDS_NOT_A_SNIPPET, MB_YESNO | MB_ICONWARNING, this) != IDYES) {
        SelectCode();
        return;
    }
    EndDialog(IDOK);
}

// With an object given, the result is a copy of it carrying the new code, and m_pObject itself
// stays unchanged. The caller owns the returned object.
GoogleAdsenseObject* WebGoogleAdsenseDlg::CreateObject() const
{
    auto* object = m_pObject ? new GoogleAdsenseObject(*m_pObject) : new GoogleAdsenseObject;
    object->SetCode(m_strCode);
    return object;
}
