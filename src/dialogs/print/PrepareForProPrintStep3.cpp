/*
 * Closes the wizard with a title and a button to the print service's site. Nothing is published or
 * stored here; the button's work is done by the sheet.
 */
#include "dialogs/print/PrepareForProPrintStep3.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/print/PrepareForProPrintSheet.h"

PrepareForProPrintStep3::PrepareForProPrintStep3(PrepareForProPrintSheet& sheet) : CPropertyPage(IDD), m_rSheet(sheet)
{
    setObjectName(QStringLiteral("PrepareForProPrintStep3"));
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Ready");
}

BOOL PrepareForProPrintStep3::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("3. You work is ready for your printer"), this);
    title->setObjectName(QString::number(IDC_TITLE));
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);
    auto* visit = new QPushButton(QStringLiteral("&Visit Site"), this);
    visit->setObjectName(QString::number(IDC_VISIT_SITE));
    // True adds the query part that marks a visit from the wizard's end, unlike the same button on
    // the first page.
    connect(visit, &QPushButton::clicked, this, [this] { m_rSheet.OpenPrintingResources(true); });
    layout->addWidget(visit, 0, Qt::AlignLeft);
    layout->addStretch();
    return TRUE;
}

BOOL PrepareForProPrintStep3::OnSetActive()
{
    // Finish takes the place of Next on the last page; Back returns to the review step.
    m_rSheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return CPropertyPage::OnSetActive();
}
