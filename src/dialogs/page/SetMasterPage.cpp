#include "dialogs/page/SetMasterPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "commands/pages/ChangeMasterPageCmd.h"
#include "commands/CmdTransaction.h"
#include "dialogs/WebTreeComboEx.h"
#include "dialogs/page/PageManager.h"
#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/docmodel/DocModel.h"

SetMasterPage::SetMasterPage(PageManager* sheet) : CPropertyPage(IDD), m_pManager(sheet)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Set");
}

BOOL SetMasterPage::OnInitDialog()
{
    auto* layout = new QGridLayout(this);
    m_pSite = new WebTreeComboEx(this);
    m_pSite->setObjectName(QString::number(IDC_SITE_PAGE));
    m_pMaster = new QComboBox(this);
    m_pMaster->setObjectName(QString::number(IDC_MASTER));
    m_pShowMasterObjects = new QCheckBox(QStringLiteral("Show &master page objects"), this);
    m_pShowMasterObjects->setObjectName(QString::number(IDC_SHOW_MASTER_OBJECTS));
    m_pShowMasterObjects->setTristate(true);
    m_pShowMasterObjects->hide();
    m_pShowMasterObjects->setEnabled(false);
    layout->addWidget(new QLabel(QStringLiteral("&Site page(s):"), this), 0, 0);
    layout->addWidget(m_pSite, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("&Uses master page:"), this), 1, 0);
    layout->addWidget(m_pMaster, 1, 1);
    layout->addWidget(m_pShowMasterObjects, 2, 0, 1, 2);
    layout->setRowStretch(3, 1);

    DornelDoc* document = m_pManager->GetDocument();
    m_pManager->FillPageComboEx(m_pSite, false);
    m_pManager->FillMasterChoiceCombo(m_pMaster);
    IDornelView* view = m_pManager->GetPageView();
    Spread* current = view ? view->GetCurrentSpread() : nullptr;
    Spread* target = document && m_pManager->m_nTargetPage >= 0 ? document->GetSpreadOfPage(m_pManager->m_nTargetPage)
                                                                 : nullptr;
    if ((current && current->IsMasterSpread()) || !target)
        m_pSite->setCurrentIndex(m_pSite->count() > 0 ? 0 : -1);
    else
        m_pSite->SelectItemByData(document->FindSitePage(target));
    ShowCurrentMaster();
    connect(m_pSite, &QComboBox::currentIndexChanged, this, [this] { ShowCurrentMaster(); });
    connect(m_pSite, &QComboBox::editTextChanged, this, [this] { ShowCurrentMaster(); });
    return TRUE;
}

void SetMasterPage::ShowCurrentMaster()
{
    DornelDoc* document = m_pManager->GetDocument();
    const DocModel* model = document ? document->GetDocModel() : nullptr;
    const int page = m_pSite->GetSelectedPage();
    Spread* spread = model && page >= 0 ? model->GetSpreadOfPage(page, false) : nullptr;
    if (!spread) {
        m_pMaster->setCurrentIndex(-1);
        return;
    }
    Layer* layer = spread->GetNextLayer(nullptr);
    Spread* master = layer ? layer->GetMasterSpread(static_cast<unsigned>(page - model->GetFirstPageIndex(spread)))
                           : nullptr;
    const int number = master ? document->GetMasterIndex(master) : -1;
    m_pMaster->setCurrentIndex(number >= 0 && number + 1 < m_pMaster->count() ? number + 1 : 0);
}

void SetMasterPage::OnOK()
{
    DornelDoc* document = m_pManager->GetDocument();
    const DocModel* model = document ? document->GetDocModel() : nullptr;
    if (m_pManager->GetActivePage() != this || !model)
        return;
    const int page = m_pSite->GetSelectedPage();
    Spread* spread = page >= 0 ? model->GetSpreadOfPage(page, false) : nullptr;
    Layer* layer = spread ? spread->GetNextLayer(nullptr) : nullptr;
    if (!layer)
        return;
    const int within = page - model->GetFirstPageIndex(spread);
    // The entry chosen names its master by position: master pages may share
    // a name, or have none.
    const int entry = m_pMaster->currentIndex();
    Spread* master = layer->GetMasterSpread(static_cast<unsigned>(within));
    if (entry == 0)
        master = nullptr;
    else if (Spread* chosen = entry > 0 ? document->GetMasterSpread(entry - 1) : nullptr)
        master = chosen;
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(new ChangeMasterPageCmd(document, layer, within, master));
    CPropertyPage::OnOK();
}
