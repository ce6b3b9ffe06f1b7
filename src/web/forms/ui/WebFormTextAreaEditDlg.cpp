/*
 * Edits a text area through copied values: Load takes the settings out, OnInitDialog shows them,
 * OnOK reads them back and BuildControl applies them to a new object. Load has to run before the
 * dialog is shown. The loaded object must live until BuildControl has run, as only its address is
 * kept.
 */
#include "web/forms/ui/WebFormTextAreaEditDlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

WebFormTextAreaEditDlg::WebFormTextAreaEditDlg(bool insideForm, QWidget* parent)
    : WebFormControlEditDlg(IDD, insideForm, parent)
{
    setObjectName(QStringLiteral("WebFormTextAreaEditDlg"));
    setWindowTitle(QStringLiteral("Form Text Area"));
}

void WebFormTextAreaEditDlg::Load(const WebFormTextAreaObject& area)
{
    LoadCommon(area);
    m_pSource = &area;
    m_strInitial = area.GetInitialText();
    m_bReadOnly = area.GetReadOnly();
}

BOOL WebFormTextAreaEditDlg::OnInitDialog()
{
    QBoxLayout* outer = nullptr;
    QFormLayout* fields = BeginLayout(outer);
    fields->addRow(QStringLiteral("Name:"), MakeNameEdit());
    // Stored with CR LF line ends, as the page's drawing and the published
    // text area break lines at them; the editor shows plain line ends.
    QString initial = m_strInitial.ToQString();
    // The replacement works on a local copy, so m_strInitial keeps its CR LF ends when the dialog
    // is cancelled.
    m_pInitial = new QPlainTextEdit(initial.replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
    m_pInitial->setObjectName(QString::number(IDC_INITIAL));
    fields->addRow(QStringLiteral("Initial Value:"), m_pInitial);
    fields->addRow(MakeNoTranslationBox("Treat initial value as script (Do not translate to HTML)"));
    m_pReadOnly = new QCheckBox(QStringLiteral("&Read only"), this);
    m_pReadOnly->setObjectName(QString::number(IDC_READ_ONLY));
    m_pReadOnly->setChecked(m_bReadOnly);
    fields->addRow(m_pReadOnly);
    fields->addRow(MakeDisabledBox());
    fields->addRow(QStringLiteral("Access key:"), MakeAccessKeyEdit());
    AddValidationGroup(outer, "Required: Text Area must not be empty");
    EndLayout(outer);
    return TRUE;
}

void WebFormTextAreaEditDlg::OnOK()
{
    // ReadCommon can refuse the input; the dialog then stays open and the members below keep their
    // earlier values.
    if (!ReadCommon(GetNameEdit()->text(), GetNameEdit()))
        return;
    // The initial text is kept as typed, blanks included.
    m_strInitial = CString(m_pInitial->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    m_bReadOnly = m_pReadOnly->isChecked();
    WebFormControlEditDlg::OnOK();
}

// Meant for use after OK; the caller owns the new object, and the loaded one is left unchanged.
std::unique_ptr<WebFormTextAreaObject> WebFormTextAreaEditDlg::BuildControl() const
{
    auto area = CopyOf(m_pSource);
    ApplyCommon(*area);
    area->SetInitialText(m_strInitial);
    area->SetReadOnly(m_bReadOnly);
    return area;
}
