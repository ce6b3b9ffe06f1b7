#include "web/sitemanager/sheets/WebSitemapFileDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/webinfo/WebPathHelpers.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"

WebSitemapFileDlg::WebSitemapFileDlg(QWidget* parent) : VCResourceDialog(IDD, parent), m_pName(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Rename Sitemap File"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Enter the name of the sitemap file:"), this);
    label->setBuddy(m_pName);
    layout->addWidget(label);
    m_pName->setObjectName(QString::number(IDC_NAME));
    layout->addWidget(m_pName);
    layout->addWidget(MakeOkCancelButtons(*this, &m_pOK));
}

BOOL WebSitemapFileDlg::OnInitDialog()
{
    m_pName->setText(m_strFileName.ToQString());
    return TRUE;
}

UINT WebSitemapFileDlg::CheckName(const CString& name)
{
    const QString text = name.ToQString();
    if (text.isEmpty())
        return IDS_NAME_MISSING;
    // The name rule refuses a leading dot as well; this says what is missing.
    if (text.compare(QLatin1String(".xml"), Qt::CaseInsensitive) == 0)
        return IDS_NOTHING_BEFORE_EXTENSION;
    // The name is published as it stands, so it must be one valid name: no
    // separator or other character that could lead elsewhere.
    if (!IsWebNameComponent(name))
        return IDS_INVALID_CHARACTERS;
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || text.mid(dot + 1).toLower() != QLatin1String("xml"))
        return IDS_XML_EXTENSION;
    return 0;
}

void WebSitemapFileDlg::OnOK()
{
    const CString name(m_pName->text().trimmed());
    if (const UINT refusal = CheckName(name)) {
        MessageBoxService::Show(refusal, MB_OK | MB_ICONWARNING, this);
        m_pName->setFocus();
        return;
    }
    m_strFileName = name;
    VCResourceDialog::OnOK();
}
