/*
 * Edits the parts of an e-mail link in one form. SetFields must run before the dialog opens,
 * because OnInitDialog builds the widgets and fills them from the string members, decoding Cc to
 * Body on the way. OnOK does the reverse and writes the widgets back to the same members, which
 * the caller then reads. After a cancel the members still hold what SetFields gave them.
 */
#include "dialogs/hyperlink/WebEmailDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "model/links/MailtoLink.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"

namespace {

enum : UINT
{
    IDS_WEB_SECTION = 4880,
};

// The window's place for the rest of the run.
QRect& SavedPlace()
{
    // One rectangle shared by all instances, so a dialog opened later starts where the last one
    // was hidden.
    static QRect place;
    return place;
}

// Keeps the body's limit as the user types or pastes.
void LimitPlainText(QPlainTextEdit* edit, int limit)
{
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, limit] {
        const QString text = edit->toPlainText();
        // Setting the text raises textChanged again; that second pass finds the text within the
        // limit and ends the recursion.
        if (text.size() > limit)
            edit->setPlainText(text.left(limit));
    });
}

} // namespace

WebEmailDlg::WebEmailDlg(bool addressHistory, QWidget* parent) : VCResourceDialog(IDD, parent), m_bHistory(addressHistory)
{
    setObjectName(QStringLiteral("WebEmailDlg"));
    setWindowTitle(DialogText(IDD));
}

WebEmailDlg::~WebEmailDlg() = default;

void WebEmailDlg::SetFields(const CString& to, const CString& cc, const CString& bcc, const CString& subject,
                            const CString& body)
{
    m_strTo = to;
    m_strCc = cc;
    m_strBcc = bcc;
    m_strSubject = subject;
    m_strBody = body;
}

// To and Body have their own getters and give null here, as does an unknown id. The edits
// themselves are null until OnInitDialog has run.
QLineEdit* WebEmailDlg::GetFieldEdit(UINT id) const
{
    switch (id) {
    case IDC_CC: return m_pCc;
    case IDC_BCC: return m_pBcc;
    case IDC_SUBJECT: return m_pSubject;
    default: return nullptr;
    }
}

BOOL WebEmailDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pToCombo = new QComboBox(this);
    m_pToCombo->setObjectName(QString::number(IDC_TO_COMBO));
    m_pToCombo->setEditable(true);
    m_pToEdit = new QLineEdit(this);
    m_pToEdit->setObjectName(QString::number(IDC_TO_EDIT));
    m_pHint = new QLabel(DialogText(IDC_HINT), this);
    m_pHint->setObjectName(QString::number(IDC_HINT));
    m_pHint->setWordWrap(true);
    // Both To widgets exist in either mode, so the getters work, but one is hidden and left out of
    // the form. The history is filled in before the edit text is set, so that the link's own
    // address is what stays in the box.
    if (m_bHistory) {
        m_pToCombo->lineEdit()->setMaxLength(MaxFieldLength);
        VUIDlgUtils::FillHistory(m_pToCombo, LoadResString(IDS_WEB_SECTION), CString(u"EMailHistory%d"),
                                 MaxEmailHistory);
        m_pToCombo->setEditText(m_strTo.ToQString());
        m_pToEdit->hide();
        fields->addRow(DialogText(IDC_TO_COMBO), m_pToCombo);
    } else {
        m_pToEdit->setMaxLength(MaxFieldLength);
        m_pToEdit->setText(m_strTo.ToQString());
        m_pToCombo->hide();
        m_pHint->setText(DialogText(IDS_PLAIN_HINT));
        fields->addRow(DialogText(IDC_TO_EDIT), m_pToEdit);
    }
    // Three parallel arrays: index i picks the stored text, the member that receives the edit, and
    // its control id. Their order must stay the same.
    const CString* stored[] = {&m_strCc, &m_strBcc, &m_strSubject};
    QLineEdit** edits[] = {&m_pCc, &m_pBcc, &m_pSubject};
    const UINT ids[] = {IDC_CC, IDC_BCC, IDC_SUBJECT};
    for (int i = 0; i < 3; ++i) {
        *edits[i] = new QLineEdit(this);
        (*edits[i])->setObjectName(QString::number(ids[i]));
        (*edits[i])->setMaxLength(MaxFieldLength);
        (*edits[i])->setText(MailtoLink::DecodeField(*stored[i]).ToQString());
        fields->addRow(DialogText(ids[i]), *edits[i]);
        RzAddControl(*edits[i], StretchWidth);
    }
    m_pBody = new QPlainTextEdit(this);
    m_pBody->setObjectName(QString::number(IDC_BODY));
    // Shown with the line ends the user typed.
    QString body = MailtoLink::DecodeField(m_strBody).ToQString();
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Cut after the line ends are replaced, so a line break counts as one character towards the
    // limit. The limiter is connected later and does not see this first text.
    m_pBody->setPlainText(body.left(MaxBodyLength));
    LimitPlainText(m_pBody, MaxBodyLength);
    fields->addRow(DialogText(IDC_BODY), m_pBody);
    layout->addLayout(fields, 1);
    layout->addWidget(m_pHint);
    layout->addWidget(MakeOkCancelButtons(*this));
    RzAddControl(m_bHistory ? static_cast<QWidget*>(m_pToCombo) : m_pToEdit, StretchWidth);
    RzAddControl(m_pBody, StretchWidth | StretchHeight);
    setWindowIcon(QApplication::windowIcon());
    setSizeGripEnabled(true);
    RzLoadPosition(this, SavedPlace());
    return TRUE;
}

void WebEmailDlg::hideEvent(QHideEvent* event)
{
    // Hiding happens on OK and on Cancel alike, so the place is kept either way.
    SavedPlace() = RzSavePosition(this);
    VCResourceDialog::hideEvent(event);
}

bool WebEmailDlg::TestAddressList(CString& text, bool required, QWidget* parent)
{
    QString list = text.ToQString();
    // An empty list is fine where no address is required, and the text is then left as it was.
    if (list.isEmpty()) {
        if (!required)
            return true;
        MessageBoxService::Show(IDS_NEED_ADDRESS, MB_OK | MB_ICONINFORMATION, parent);
        return false;
    }
    list.remove(u' ');
    while (list.contains(QStringLiteral(",,")))
        list.replace(QStringLiteral(",,"), QStringLiteral(","));
    const QStringList addresses = list.split(u',', Qt::SkipEmptyParts);
    // Each doubtful address raises its own question. Any answer but Yes ends the test with the
    // caller's text unchanged, since the cleaned list is written back only at the end.
    for (const QString& address : addresses)
        if (!IsValidEmailAddress(CString(address)) &&
            MessageBoxService::Show(IDS_ADDRESS_DOUBTFUL, MB_YESNO | MB_ICONWARNING, parent) != IDYES)
            return false;
    // With a and b standing for addresses, "a,, b" becomes "a,b", and "a," becomes "a" because one
    // address needs no comma.
    if (addresses.size() <= 1)
        list.remove(u',');
    text = CString(list);
    return true;
}

void WebEmailDlg::OnOK()
{
    if (m_bHistory) {
        CString to(m_pToCombo->currentText());
        // Tested on a copy: on refusal the dialog stays open and m_strTo keeps its old value. On
        // success it is the cleaned list that goes into the history and the member.
        if (!TestAddressList(to, true, this))
            return;
        VUIDlgUtils::SaveHistory(to, LoadResString(IDS_WEB_SECTION), CString(u"EMailHistory%d"), MaxEmailHistory);
        m_strTo = to;
    } else {
        m_strTo = CString(m_pToEdit->text());
    }
    m_strCc = MailtoLink::EncodeField(CString(m_pCc->text()));
    m_strBcc = MailtoLink::EncodeField(CString(m_pBcc->text()));
    m_strSubject = MailtoLink::EncodeField(CString(m_pSubject->text()));
    m_strBody = MailtoLink::EncodeField(CString(m_pBody->toPlainText()));
    VCResourceDialog::OnOK();
}
