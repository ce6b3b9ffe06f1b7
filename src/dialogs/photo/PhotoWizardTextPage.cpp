/*
 * Lays out a picture and a wrapped text side by side and sets the sheet's wizard buttons when the
 * page becomes active.
 */
#include "dialogs/photo/PhotoWizardTextPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

#include "dialogs/photo/PhotoWizard.h"
#include "platform/ui/CPropertySheet.h"

PhotoWizardTextPage::PhotoWizardTextPage(UINT templateId, const QString& text, DWORD buttons)
    : CPropertyPage(templateId), m_strText(text), m_dwButtons(buttons)
{
    // The page's own title is used only with this flag set; clearing the other one declares that
    // the page has no help.
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
    m_psp.pszTitle = CString(PhotoWizard::kCaption);
}

BOOL PhotoWizardTextPage::OnInitDialog()
{
    auto* layout = new QHBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setObjectName(QString::number(IDB_PICTURE));
    picture->setPixmap(QPixmap(QStringLiteral(":/pictures/%1.png").arg(IDB_PICTURE)));
    picture->setAlignment(Qt::AlignTop);
    layout->addWidget(picture);
    auto* text = new QLabel(m_strText, this);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(text, 1);
    return TRUE;
}

BOOL PhotoWizardTextPage::OnSetActive()
{
    // The buttons belong to the sheet and are shared by its pages, so without this call the
    // previous page's set would remain.
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(m_dwButtons);
    return CPropertyPage::OnSetActive();
}
