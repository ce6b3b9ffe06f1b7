/*
 * Pairs a page of a spread with a master page. Choosing a page makes the masters list follow to
 * the master which the layer has for that page, and the user may then pick another. The members
 * keep the constructor's values until OnOK reads both lists back. Row 0 of the masters list means
 * no master, so a master's row is its index plus one: -1 is row 0 and 2 is row 3.
 */
#include "ui/panels/ChooseMasterPageDlg.h"

#include <QComboBox>
#include <QVBoxLayout>

#include <vector>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"

namespace {
constexpr UINT kTitle = 3583;
constexpr UINT kNone = 5435;
} // namespace

ChooseMasterPageDlg::ChooseMasterPageDlg(DornelDoc* document, Layer* layer, Spread* spread, int master, int page,
                                         QWidget* parent)
    : VCResourceDialog(IDD, parent), m_nMaster(master), m_nPage(page), m_pLayer(layer), m_pSpread(spread),
      m_pDocument(document), m_pPages(new QComboBox(this)), m_pMasters(new QComboBox(this))
{
    setObjectName(QStringLiteral("ChooseMasterPageDlg"));
    m_pPages->setObjectName(QString::number(IDC_PAGES));
    m_pMasters->setObjectName(QString::number(IDC_MASTERS));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPages);
    layout->addWidget(m_pMasters);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pPages, &QComboBox::currentIndexChanged, this, [this](int page) { OnPageChanged(page); });
}

ChooseMasterPageDlg::~ChooseMasterPageDlg() = default;

BOOL ChooseMasterPageDlg::OnInitDialog()
{
    setWindowTitle(LoadResString(kTitle).ToQString());
    std::vector<CString> names;
    if (m_pDocument)
        m_pDocument->GetPageNames(names, true);
    {
        // Filling and preselecting would otherwise run OnPageChanged while the masters list isn't
        // filled yet.
        const QSignalBlocker quiet(m_pPages);
        m_pPages->clear();
        DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
        // The page names are looked up by document index: with a first index of 4, the spread's
        // pages 0 and 1 are named by indexes 4 and 5.
        const int first = model && m_pSpread ? model->GetFirstPageIndex(m_pSpread) : -1;
        for (int page = 0; model && m_pSpread && page < m_pSpread->GetPageCount(); ++page)
            m_pPages->addItem(model->GetPageName(first + page).ToQString());
        m_pPages->setCurrentIndex(m_nPage);
    }
    m_pMasters->clear();
    m_pMasters->addItem(LoadResString(kNone).ToQString());
    for (const CString& name : names)
        m_pMasters->addItem(name.ToQString());
    // The master given by the caller is shown first, whatever the layer holds for the page.
    m_pMasters->setCurrentIndex(m_nMaster + 1);
    return TRUE;
}

void ChooseMasterPageDlg::OnPageChanged(int page)
{
    // An emptied list reports page -1, which must not reach the unsigned cast; it selects the
    // "none" row, as a page without a master does.
    Spread* master = m_pLayer && page >= 0 ? m_pLayer->GetMasterSpread(static_cast<unsigned>(page)) : nullptr;
    m_pMasters->setCurrentIndex(master && m_pDocument ? m_pDocument->GetMasterIndex(master) + 1 : 0);
}

void ChooseMasterPageDlg::OnOK()
{
    // Undoes the shift by one, so the "none" row is stored as -1.
    m_nMaster = m_pMasters->currentIndex() - 1;
    m_nPage = m_pPages->currentIndex();
    VCResourceDialog::OnOK();
}
