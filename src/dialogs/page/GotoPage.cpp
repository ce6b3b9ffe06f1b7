#include "dialogs/page/GotoPage.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/page/PageManager.h"
#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "model/docmodel/DocModel.h"
#include "platform/ui/VUIDlgUtils.h"

GotoPage::GotoPage(PageManager* sheet) : CPropertyPage(IDD), m_pManager(sheet)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"View");
}

BOOL GotoPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    m_pPage = new QComboBox(this);
    m_pPage->setObjectName(QString::number(IDC_PAGE));
    VUIDlgUtils::MakeEditable(*m_pPage);
    m_pPage->setInsertPolicy(QComboBox::NoInsert);
    layout->addWidget(new QLabel(QStringLiteral("&View page:"), this));
    layout->addWidget(m_pPage);
    layout->addStretch(1);
    m_pManager->FillPageNameCombo(m_pPage, m_pManager->IsMasterMode());
    return TRUE;
}

void GotoPage::OnOK()
{
    DornelDoc* document = m_pManager->GetDocument();
    const DocModel* model = document ? document->GetDocModel() : nullptr;
    if (m_pManager->GetActivePage() != this || !model)
        return;
    const bool master = m_pManager->IsMasterMode();
    const int index = m_pManager->FindPageIndex(CString(m_pPage->currentText()), master);
    if (index < 0)
        return;
    if (IDornelView* view = m_pManager->GetPageView())
        if (Spread* spread = model->GetSpreadOfPage(index, master))
            view->ShowSpread(spread);
    PageManager::RunIdlePass();
    CPropertyPage::OnOK();
}
