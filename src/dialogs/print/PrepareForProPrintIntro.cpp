/*
 * Builds the wizard's opening page in code: a wrapped text and a button that leads to the print
 * service's site. The page holds only a reference to its sheet, which owns it and does the work
 * behind the button.
 */
#include "dialogs/print/PrepareForProPrintIntro.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/print/PrepareForProPrintSheet.h"

PrepareForProPrintIntro::PrepareForProPrintIntro(PrepareForProPrintSheet& sheet) : CPropertyPage(IDD), m_rSheet(sheet)
{
    setObjectName(QStringLiteral("PrepareForProPrintIntro"));
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Prepare for Professional Printing");
}

BOOL PrepareForProPrintIntro::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("This wizard publishes your design in the form a professional print "
                                           "service asks for, checks it against the bleed and trim edges, and opens "
                                           "the result for you to review."),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* visit = new QPushButton(QStringLiteral("&Visit Site"), this);
    visit->setObjectName(QString::number(IDC_VISIT_SITE));
    // False leaves out the query part that marks a visit from the wizard's last page.
    connect(visit, &QPushButton::clicked, this, [this] { m_rSheet.OpenPrintingResources(false); });
    layout->addWidget(visit, 0, Qt::AlignLeft);
    layout->addStretch();
    return TRUE;
}

BOOL PrepareForProPrintIntro::OnSetActive()
{
    // This is the first page, so there is no Back to offer.
    m_rSheet.SetWizardButtons(PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}
