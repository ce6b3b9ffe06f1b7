/*
 * Shows a short instruction and, on Next, has the sheet open the published file. The page knows no
 * path itself: step 1 must have published first, which the wizard's order ensures.
 */
#include "dialogs/print/PrepareForProPrintStep2.h"

#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/print/PrepareForProPrintSheet.h"

PrepareForProPrintStep2::PrepareForProPrintStep2(PrepareForProPrintSheet& sheet) : CPropertyPage(IDD), m_rSheet(sheet)
{
    setObjectName(QStringLiteral("PrepareForProPrintStep2"));
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Review file");
}

BOOL PrepareForProPrintStep2::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("2. Review file"), this);
    title->setObjectName(QString::number(IDC_TITLE));
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);
    auto* text = new QLabel(QStringLiteral("Click Next to open the file and check it before you send it."), this);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addStretch();
    return TRUE;
}

BOOL PrepareForProPrintStep2::OnSetActive()
{
    // Next alone: the file is already written, and this page does not lead back to publishing.
    m_rSheet.SetWizardButtons(PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

LRESULT PrepareForProPrintStep2::OnWizardNext()
{
    // When the file cannot be opened, -1 keeps the page, so Next can be tried again.
    return m_rSheet.ReviewFile() ? CPropertyPage::OnWizardNext() : -1;
}
