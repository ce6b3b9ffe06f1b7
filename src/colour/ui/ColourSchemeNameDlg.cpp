/*
 * Builds the name prompt when the dialog is initialised and copies the edit's text into m_strName
 * on each change, so GetName has the typed text once the dialog closes. SetName has to come before
 * that, as the edit reads the name once, when it is made.
 */
#include "colour/ui/ColourSchemeNameDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

ColourSchemeNameDlg::ColourSchemeNameDlg(QWidget* parent) : VCResourceDialog(IDD, parent)
{
    setObjectName(QStringLiteral("ColourSchemeNameDlg"));
    setWindowTitle(QStringLiteral("Name Color Scheme"));
}

BOOL ColourSchemeNameDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setObjectName(QString::number(26230));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    row->addWidget(icon);
    row->addWidget(new QLabel(QStringLiteral("Please enter a unique name for the Color Scheme..."), this));
    layout->addLayout(row);
    m_pEdit = new QLineEdit(m_strName.ToQString(), this);
    m_pEdit->setObjectName(QString::number(IDC_NAME));
    // The text is stored while typing, not on OK, so a cancelled dialog has changed m_strName too
    // and callers must look at the result first.
    connect(m_pEdit, &QLineEdit::textChanged, this, [this](const QString& text) { m_strName = CString(text); });
    layout->addWidget(m_pEdit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    layout->addWidget(buttons);
    m_pEdit->setFocus();
    return TRUE;
}
