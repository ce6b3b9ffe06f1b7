/*
 * Asks whether to overwrite an existing style, with answers for yes, no and yes to all.
 * OnInitDialog builds the question around the name given to the constructor. "Yes to All" closes
 * with IDOK and also raises a flag, so the caller checks the result first and then IsYesToAll.
 */
#include "dialogs/text/TextStyleReplace.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

TextStyleReplace::TextStyleReplace(const CString& name, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strName(name)
{
    setObjectName(QString::number(IDD));
}

BOOL TextStyleReplace::OnInitDialog()
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setObjectName(QString::number(IDC_ICON));
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    auto* text = new QLabel(
        QStringLiteral("The style \"%1\" already exists. Overwrite?").arg(m_strName.ToQString()), this);
    text->setObjectName(QString::number(IDC_TEXT));
    text->setWordWrap(true);
    row->addWidget(icon);
    row->addWidget(text, 1);
    layout->addLayout(row);
    QDialogButtonBox* buttons = MakeYesNoButtons(*this);
    // The buttons are found by result number as object name. One that is not found is passed over.
    if (auto* yes = buttons->findChild<QPushButton*>(QString::number(IDOK)))
        yes->setText(QStringLiteral("&Yes"));
    if (auto* no = buttons->findChild<QPushButton*>(QString::number(IDCANCEL)))
        no->setText(QStringLiteral("&No"));
    auto* all = buttons->addButton(QStringLiteral("Yes to &All"), QDialogButtonBox::YesRole);
    all->setObjectName(QString::number(IDC_YES_TO_ALL));
    connect(all, &QPushButton::clicked, this, [this] { OnYesToAll(); });
    layout->addWidget(buttons);
    return TRUE;
}

// The flag is set before the dialog ends, so it is ready when the modal call returns IDOK.
void TextStyleReplace::OnYesToAll()
{
    m_bYesToAll = true;
    EndDialog(IDOK);
}
