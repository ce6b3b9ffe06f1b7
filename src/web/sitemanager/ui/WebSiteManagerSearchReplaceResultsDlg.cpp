/*
 * Reports the outcome of a replace: a count if anything was replaced, otherwise the searched text
 * under a line saying it was not found. The tick box starts from a flag shared by the whole
 * program run, and OnOK writes it back. Nothing here holds the box back when the flag is off, so a
 * caller has to test AlwaysShow itself.
 */
#include "web/sitemanager/ui/WebSiteManagerSearchReplaceResultsDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WebSiteManagerSearchReplaceResultsDlg::WebSiteManagerSearchReplaceResultsDlg(const CString& searched,
                                                                             int count, int kind,
                                                                             QWidget* parent)
    : VCResourceDialog(IDD, parent),
      m_pLabel(new QLabel(QStringLiteral("The following text was not found:"), this)),
      m_pText(new QLabel(this)), m_pAlways(new QCheckBox(QStringLiteral("Always show this message"), this))
{
    setWindowTitle(QStringLiteral("Find and Replace Results"));
    m_pLabel->setObjectName(QString::number(IDC_LABEL));
    m_pText->setObjectName(QString::number(IDC_TEXT));
    m_pAlways->setObjectName(QString::number(IDC_ALWAYS));
    static const char* kKinds[] = {"URL", "Email", "File", "Anchor"};
    // A count of 3 gives "3 occurrence(s) replaced" and leaves the second label empty; kind
    // matters only when nothing was replaced.
    if (count > 0) {
        m_pLabel->setText(QStringLiteral("%1 %2").arg(count).arg(QStringLiteral("occurrence(s) replaced")));
    } else {
        // The range test keeps the index inside kKinds. Kind 1 gives "The following Email was not
        // found:", while -1 keeps the general wording set in the initialiser.
        if (kind >= 0 && kind < 4)
            m_pLabel->setText(
                QStringLiteral("The following %1 was not found:").arg(QString::fromLatin1(kKinds[kind])));
        m_pText->setText(searched.ToQString());
    }
    m_pAlways->setChecked(AlwaysShow());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pLabel);
    layout->addWidget(m_pText);
    layout->addWidget(m_pAlways);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::number(IDOK));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    layout->addWidget(buttons);
}

// Returns a reference to a single static, so assigning to the result changes the setting for every
// later box.
bool& WebSiteManagerSearchReplaceResultsDlg::AlwaysShow()
{
    static bool always = true;
    return always;
}

void WebSiteManagerSearchReplaceResultsDlg::OnOK()
{
    AlwaysShow() = m_pAlways->isChecked();
    EndDialog(IDOK);
}
