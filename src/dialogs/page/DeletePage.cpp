#include "dialogs/page/DeletePage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "commands/pages/DeleteMasterPageCmd.h"
#include "commands/pages/DeletePageCmd.h"
#include "dialogs/WebTreeComboEx.h"
#include "dialogs/page/PageManager.h"
#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "model/docmodel/DocModel.h"

DeletePage::DeletePage(PageManager* sheet) : CPropertyPage(IDD), m_pManager(sheet)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Delete");
}

BOOL DeletePage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    m_pPage = new WebTreeComboEx(this);
    m_pPage->setObjectName(QString::number(IDC_PAGE));
    m_pAnchors = new QCheckBox(QStringLiteral("Remove any hyperlinks to anchors on this master page (hyperlinks "
                                              "point to pages used by this master page)"),
                               this);
    m_pAnchors->setObjectName(QString::number(IDC_REMOVE_ANCHOR_LINKS));
    m_pCount = new QLineEdit(this);
    m_pCount->setObjectName(QString::number(IDC_COUNT));
    m_pCount->hide();
    m_pCount->setEnabled(false);
    layout->addWidget(new QLabel(QStringLiteral("&Select page:"), this));
    layout->addWidget(m_pPage);
    layout->addWidget(m_pAnchors);
    layout->addStretch(1);

    m_pAnchors->setChecked(true);
    const bool master = m_pManager->IsMasterMode();
    m_pManager->FillPageComboEx(m_pPage, master);
    int target = m_pManager->m_nTargetPage;
    DornelDoc* document = m_pManager->GetDocument();
    if (target < 0) {
        IDornelView* view = m_pManager->GetPageView();
        const DocModel* model = document ? document->GetDocModel() : nullptr;
        target = model && view ? model->GetLastPageIndex(view->GetCurrentSpread()) : -1;
    }
    if (master)
        m_pPage->setCurrentIndex(target >= 0 && target < m_pPage->count() ? target : 0);
    else if (!m_pPage->SelectPageIndex(target))
        m_pPage->setCurrentIndex(m_pPage->count() > 0 ? 0 : -1);
    m_pCount->setText(QStringLiteral("1"));
    m_pPage->setFocus();
    return TRUE;
}

int DeletePage::GetChosenIndex() const
{
    // The entry's own page: its text may be a file name, or a name that
    // two pages share.
    if (m_pManager->IsMasterMode())
        return m_pPage->currentIndex();
    return m_pPage->GetPageIndexOfEntry(m_pPage->currentIndex());
}

void DeletePage::OnOK()
{
    DornelDoc* document = m_pManager->GetDocument();
    const DocModel* model = document ? document->GetDocModel() : nullptr;
    if (m_pManager->GetActivePage() != this || !model)
        return;
    int count = m_pCount->text().trimmed().toInt();
    const int first = GetChosenIndex();
    if (count < 1 || first < 0)
        return;
    const bool master = m_pManager->IsMasterMode();
    const int last = master ? document->GetMasterSpreadCount() - 1 : model->GetDocumentLastPageIndex(false);
    count = std::min(count, last - first + 1);
    if (count < 1)
        return;
    {
        CmdTransaction transaction(document, CString());
        if (master)
            transaction.DoDocumentCmd(new DeleteMasterPageCmd(document, first, count, m_pAnchors->isChecked()));
        else
            transaction.DoDocumentCmd(new DeletePageCmd(document, first, count, true));
    }
    PageManager::RunIdlePass();
    CPropertyPage::OnOK();
}
