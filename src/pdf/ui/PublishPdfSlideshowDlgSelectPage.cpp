/*
 * Asks for one page of the document and keeps the answer as an index. OnInitDialog fills a combo
 * with the page numbers, and OnOK copies the picked row into m_nChosen before the base class
 * handles OK, so GetChosenIndex is meant to be read afterwards.
 */
#include "pdf/ui/PublishPdfSlideshowDlgSelectPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "platform/ui/services/DialogButtons.h"

PublishPdfSlideshowDlgSelectPage::PublishPdfSlideshowDlgSelectPage(DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document)
{
    setObjectName(QStringLiteral("PublishPdfSlideshowDlgSelectPage"));
    setWindowTitle(QStringLiteral("Add Slide"));
}

BOOL PublishPdfSlideshowDlgSelectPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pPage = new QComboBox(this);
    m_pPage->setObjectName(QString::number(IDC_PAGE));
    const int pages = m_pDocument ? m_pDocument->GetPageCount() : 0;
    for (int page = 1; page <= pages; ++page)
        m_pPage->addItem(QString::number(page));
    m_pPage->setCurrentIndex(pages > 0 ? 0 : -1);
    fields->addRow(QStringLiteral("&Page:"), m_pPage);
    layout->addLayout(fields);
    layout->addWidget(MakeOkCancelButtons(*this));
    return TRUE;
}

void PublishPdfSlideshowDlgSelectPage::OnOK()
{
    // The row showing "3" is stored as 2. A combo without pages has index -1, which is stored as
    // 0.
    m_nChosen = std::max(0, m_pPage->currentIndex());
    VCResourceDialog::OnOK();
}
