/*
 * Lets the user pick one of four languages for a CAPTCHA. Load takes the current code,
 * OnInitDialog selects it in the list, OnOK reads the choice, and BuildControl puts it into a new
 * object based on the loaded one.
 */
#include "web/forms/ui/WebFormCaptchaEditDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

WebFormCaptchaEditDlg::WebFormCaptchaEditDlg(QWidget* parent) : VCResourceDialog(IDD, parent)
{
    setObjectName(QStringLiteral("WebFormCaptchaEditDlg"));
    setWindowTitle(QStringLiteral("Form CAPTCHA"));
}

void WebFormCaptchaEditDlg::Load(const WebFormCaptchaObject& captcha)
{
    m_pSource = &captcha;
    m_strLanguage = captcha.GetLanguage();
}

BOOL WebFormCaptchaEditDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pLanguage = new QComboBox(this);
    m_pLanguage->setObjectName(QString::number(IDC_LANGUAGE));
    const struct
    {
        const char* name;
        const char* code;
    } kLanguages[] = {{"English", "en"}, {"Francais", "fr"}, {"Deutsch", "de"}, {"Nederlands", "nl"}};
    // The name is what the user sees; the code travels as item data, which the lookup below and
    // OnOK use.
    for (const auto& language : kLanguages)
        m_pLanguage->addItem(QString::fromUtf8(language.name), QString::fromUtf8(language.code));
    // An unknown code shows the first language.
    const int known = m_pLanguage->findData(m_strLanguage.ToQString());
    // findData gives -1 for a code not in the list, such as "es"; pressing OK then stores "en".
    m_pLanguage->setCurrentIndex(known >= 0 ? known : 0);
    fields->addRow(QStringLiteral("Language:"), m_pLanguage);
    layout->addLayout(fields);
    layout->addWidget(MakeOkCancelButtons(*this));
    return TRUE;
}

void WebFormCaptchaEditDlg::OnOK()
{
    m_strLanguage = CString(m_pLanguage->currentData().toString());
    VCResourceDialog::OnOK();
}

std::unique_ptr<WebFormCaptchaObject> WebFormCaptchaEditDlg::BuildControl() const
{
    auto captcha = std::make_unique<WebFormCaptchaObject>();
    // Without a Load the result is a default object with just the language set.
    if (m_pSource)
        captcha->CopyFrom(m_pSource);
    captcha->SetLanguage(m_strLanguage);
    return captcha;
}
