#include "web/ecommerce/ui/ECommButtonWizLayout.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "web/ecommerce/ECommArea.h"
#include "web/ecommerce/ECommFormLayoutMgrBigPic.h"
#include "web/ecommerce/ECommFormLayoutMgrColumn.h"
#include "web/ecommerce/ECommFormLayoutMgrDown.h"
#include "web/ecommerce/ECommFormLayoutMgrPicture.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/ui/ECommButtonWizard.h"

namespace {

const CString kSection(u"Web");
const CString kShowName(u"ECommAddItemNameFrame");
const CString kShowPrice(u"ECommAddItemPriceFrame");

bool ReadFlag(const CString& name)
{
    VCRegistry* user = VCAppRegistry::User();
    return user ? user->GetBool(kSection, name, true) : true;
}

void WriteFlag(const CString& name, bool on)
{
    if (VCRegistry* user = VCAppRegistry::User())
        user->Set(kSection, name, on ? 1 : 0);
}

// Ticked, clear or (when allowed and mixed) the third state; a click on a
// mixed box ticks it and the box is two-state from then on.
void ShowFlag(QCheckBox* box, bool allowed, bool mixed, bool on)
{
    box->setEnabled(allowed);
    box->setTristate(allowed && mixed);
    box->setCheckState(!allowed ? Qt::Unchecked : mixed ? Qt::PartiallyChecked : on ? Qt::Checked : Qt::Unchecked);
}

} // namespace

ECommButtonWizLayout::Remembered& ECommButtonWizLayout::GetRemembered()
{
    static Remembered remembered;
    return remembered;
}

ECommButtonWizLayout::ECommButtonWizLayout(ECommButtonWizard& sheet, ECommFormLayoutChoice& choice, UINT templateId)
    : CPropertyPage(templateId), m_Sheet(sheet), m_Choice(choice)
{
    setObjectName(QStringLiteral("ECommButtonWizLayout"));
    setWindowTitle(QStringLiteral("Form Layout"));
    const Remembered& remembered = GetRemembered();
    m_Choice.m_pManager.reset();
    m_Choice.m_bShowName = ReadFlag(kShowName);
    m_Choice.m_bShowPrice = ReadFlag(kShowPrice);
    m_Choice.m_bShowMergedImage = remembered.showMergedImage;
    m_Choice.m_bShowShort = remembered.showShort;
    m_Choice.m_bShowLong = remembered.showLong;
    m_Choice.m_bReformatAfterMerge = remembered.reformatAfterMerge;
    m_Choice.m_bDummyQuantity = remembered.dummyQuantity;
    m_Choice.m_nDummyOptions = remembered.dummyOptions;
    m_Choice.m_bReformatNow = false;
}

ECommButtonWizLayout::~ECommButtonWizLayout() = default;

BOOL ECommButtonWizLayout::OnInitDialog()
{
    const BOOL answer = CPropertyPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Choose layout:"), this));
    m_pList = new QListWidget(this);
    m_pList->setIconSize(QSize(32, 32));
    m_Managers.emplace_back(new ECommFormLayoutMgrSimple);
    m_Managers.emplace_back(new ECommFormLayoutMgrDown);
    m_Managers.emplace_back(new ECommFormLayoutMgrPicture);
    m_Managers.emplace_back(new ECommFormLayoutMgrBigPic);
    m_Managers.emplace_back(new ECommFormLayoutMgrColumn);
    int selected = -1;
    for (std::size_t i = 0; i < m_Managers.size(); ++i) {
        m_pList->addItem(m_Managers[i]->GetName().ToQString());
        if (m_Choice.m_pManager && m_Choice.m_pManager->GetRuntimeClass() == m_Managers[i]->GetRuntimeClass())
            selected = int(i);
    }
    if (selected < 0)
        selected = std::clamp(GetRemembered().layoutIndex, 0, int(m_Managers.size()) - 1);
    m_pList->setCurrentRow(selected);
    layout->addWidget(m_pList, 1);
    m_pName = new QCheckBox(QStringLiteral("Show the item name on the form"), this);
    m_pPrice = new QCheckBox(QStringLiteral("Show the price on the form"), this);
    layout->addWidget(m_pName);
    layout->addWidget(m_pPrice);
    auto* group = new QGroupBox(QStringLiteral("Repeating Area Options"), this);
    auto* options = new QVBoxLayout(group);
    m_pMergedImage = new QCheckBox(QStringLiteral("Show the merged item image on the form"), group);
    m_pLong = new QCheckBox(QStringLiteral("Show the long item description on the form"), group);
    m_pShort = new QCheckBox(QStringLiteral("Show the short item description on the form"), group);
    m_pFixedValues = new QCheckBox(QStringLiteral("Show fixed option values on form"), group);
    m_pDummyQuantity = new QCheckBox(QStringLiteral("Add dummy quantity edit box"), group);
    for (QCheckBox* box : {m_pMergedImage, m_pLong, m_pShort, m_pFixedValues, m_pDummyQuantity})
        options->addWidget(box);
    auto* dummies = new QHBoxLayout;
    m_pAddDummies = new QCheckBox(QStringLiteral("Add"), group);
    m_pDummyCount = new QComboBox(group);
    for (int i = 1; i <= GetDummyOptionLimit(); ++i)
        m_pDummyCount->addItem(QString::number(i));
    m_pDummyLabel = new QLabel(QStringLiteral("dummy option controls"), group);
    dummies->addWidget(m_pAddDummies);
    dummies->addWidget(m_pDummyCount);
    dummies->addWidget(m_pDummyLabel, 1);
    options->addLayout(dummies);
    m_pReformatAfterMerge = new QCheckBox(QStringLiteral("Reformat form after merge"), group);
    options->addWidget(m_pReformatAfterMerge);
    layout->addWidget(group);
    m_pReformatNow = new QCheckBox(QStringLiteral("Reformat form now"), this);
    layout->addWidget(m_pReformatNow);
    if (m_Sheet.IsCreating()) {
        m_pReformatNow->setChecked(true);
        m_pReformatNow->setEnabled(false);
    }
    m_pReformatAfterMerge->setChecked(m_Choice.m_bReformatAfterMerge);
    m_pMergedImage->setChecked(m_Choice.m_bShowMergedImage);
    m_pShort->setChecked(m_Choice.m_bShowShort);
    m_pLong->setChecked(m_Choice.m_bShowLong);
    const std::pair<QWidget*, UINT> ids[] = {
        {m_pList, IDC_LAYOUTS},           {m_pName, IDC_SHOW_NAME},
        {m_pPrice, IDC_SHOW_PRICE},       {m_pMergedImage, IDC_MERGED_IMAGE},
        {m_pLong, IDC_LONG},              {m_pShort, IDC_SHORT},
        {m_pFixedValues, IDC_FIXED_VALUES}, {m_pDummyQuantity, IDC_DUMMY_QUANTITY},
        {m_pAddDummies, IDC_ADD_DUMMIES}, {m_pDummyCount, IDC_DUMMY_COUNT},
        {m_pReformatAfterMerge, IDC_REFORMAT_AFTER_MERGE}, {m_pReformatNow, IDC_REFORMAT_NOW}};
    for (const auto& [control, id] : ids)
        control->setObjectName(QString::number(id));
    for (QCheckBox* box : {m_pName, m_pPrice})
        connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { UpdateRepeatingEnabling(); });
    connect(m_pAddDummies, &QCheckBox::clicked, this, [this] { UpdateRepeatingEnabling(); });
    return answer;
}

bool ECommButtonWizLayout::NameAllowed() const
{
    return !m_Sheet.IsLinkOnly() && (m_Sheet.IsDatabaseKind() || m_Sheet.CanShowItemName());
}

bool ECommButtonWizLayout::PriceAllowed() const
{
    return !m_Sheet.IsLinkOnly() && (m_Sheet.IsDatabaseKind() || m_Sheet.CanShowPrice());
}

const ECommFormLayoutMgr* ECommButtonWizLayout::SelectedManager() const
{
    const int row = m_pList ? m_pList->currentRow() : -1;
    return row >= 0 && row < int(m_Managers.size()) ? m_Managers[std::size_t(row)].get() : nullptr;
}

BOOL ECommButtonWizLayout::OnSetActive()
{
    m_Sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    ShowFlag(m_pName, NameAllowed(), m_Choice.m_bShowNameMixed, m_Choice.m_bShowName);
    ShowFlag(m_pPrice, PriceAllowed(), m_Choice.m_bShowPriceMixed, m_Choice.m_bShowPrice);
    const bool database = m_Sheet.IsDatabaseKind();
    for (QCheckBox* box : {m_pDummyQuantity, m_pAddDummies, m_pFixedValues, m_pReformatAfterMerge})
        box->setEnabled(database);
    if (database) {
        m_pDummyQuantity->setChecked(m_Choice.m_bDummyQuantity);
        m_pAddDummies->setChecked(m_Choice.m_nDummyOptions > 0);
        m_pDummyCount->setCurrentIndex(m_Choice.m_nDummyOptions <= 1 ? 0 : m_Choice.m_nDummyOptions - 1);
        m_pReformatAfterMerge->setChecked(m_Choice.m_bReformatAfterMerge);
    }
    UpdateRepeatingEnabling();
    return TRUE;
}

void ECommButtonWizLayout::UpdateRepeatingEnabling()
{
    const bool database = m_Sheet.IsDatabaseKind();
    const bool dummies = database && m_pAddDummies->isChecked();
    m_pDummyCount->setEnabled(dummies);
    m_pDummyLabel->setEnabled(dummies);
    const ECommFormLayoutMgr* manager = SelectedManager();
    m_pMergedImage->setEnabled(database && manager && manager->Offers(ECommFormLayoutMgr::OffersPicture));
    m_pLong->setEnabled(database && manager && manager->Offers(ECommFormLayoutMgr::OffersLongDescription));
    m_pShort->setEnabled(database && manager && manager->Offers(ECommFormLayoutMgr::OffersShortDescription));
}

bool ECommButtonWizLayout::Finish()
{
    const ECommFormLayoutMgr* selected = SelectedManager();
    if (!selected)
        return false;
    m_Choice.m_pManager.reset(selected->Clone());
    m_Choice.m_bShowNameMixed = m_pName->checkState() == Qt::PartiallyChecked;
    m_Choice.m_bShowName = m_pName->checkState() == Qt::Checked;
    m_Choice.m_bShowPriceMixed = m_pPrice->checkState() == Qt::PartiallyChecked;
    m_Choice.m_bShowPrice = m_pPrice->checkState() == Qt::Checked;
    const bool database = m_Sheet.IsDatabaseKind();
    if (database) {
        m_Choice.m_bShowMergedImage = m_pMergedImage->isChecked();
        m_Choice.m_bShowShort = m_pShort->isChecked();
        m_Choice.m_bShowLong = m_pLong->isChecked();
        m_Choice.m_bReformatAfterMerge = m_pReformatAfterMerge->isChecked();
        m_Choice.m_bDummyQuantity = m_pDummyQuantity->isChecked();
        m_Choice.m_nDummyOptions = m_pAddDummies->isChecked() ? m_pDummyCount->currentIndex() + 1 : 0;
    }
    m_Choice.m_bReformatNow = m_pReformatNow->isChecked();
    m_Choice.m_pManager->SetReformatAfterMerge(m_Choice.m_bReformatAfterMerge);
    Remembered& remembered = GetRemembered();
    remembered.layoutIndex = m_pList->currentRow();
    if (NameAllowed() && !m_Choice.m_bShowNameMixed)
        WriteFlag(kShowName, m_Choice.m_bShowName);
    if (PriceAllowed() && !m_Choice.m_bShowPriceMixed)
        WriteFlag(kShowPrice, m_Choice.m_bShowPrice);
    if (database) {
        remembered.showMergedImage = m_Choice.m_bShowMergedImage;
        remembered.showShort = m_Choice.m_bShowShort;
        remembered.showLong = m_Choice.m_bShowLong;
        remembered.reformatAfterMerge = m_Choice.m_bReformatAfterMerge;
        remembered.dummyQuantity = m_Choice.m_bDummyQuantity;
        remembered.dummyOptions = m_Choice.m_nDummyOptions;
    }
    return true;
}

void ECommButtonWizLayout::LoadFromForm(ECommArea& area, ECommObjectVisitor& items)
{
    (void)items;
    if (const ECommFormLayoutMgr* manager = area.GetLayoutMgr()) {
        m_Choice.m_pManager.reset(manager->Clone());
        m_Choice.m_bReformatAfterMerge = manager->GetReformatAfterMerge();
    }
}

void ECommButtonWizLayout::LoadFromMergeForm(ECommMergeForm& form, ECommObjectVisitor& items)
{
    LoadFromForm(form, items);
    const ECommVisitorItem& item = items.GetItem(0);
    m_Choice.m_bShowName = item.m_pNameText != nullptr;
    m_Choice.m_bShowPrice = item.m_pPriceText != nullptr;
    m_Choice.m_bShowMergedImage = item.m_Picture.IsValid();
    m_Choice.m_bShowShort = item.m_pShortDesc != nullptr;
    m_Choice.m_bShowLong = item.m_pLongDesc != nullptr;
    m_Choice.m_nDummyOptions = item.m_DummyOption[1].IsValid() ? 2 : item.m_DummyOption[0].IsValid() ? 1 : 0;
    m_Choice.m_bDummyQuantity = item.m_QuantityEdit.IsValid();
}

void ECommButtonWizLayout::LoadItemLabels(ECommObjectVisitor& items, int count,
                                          const std::function<bool(int index)>& inUse)
{
    bool first = true;
    m_Choice.m_bShowNameMixed = m_Choice.m_bShowPriceMixed = false;
    for (int index = 0; index < items.GetItemCount() && index < count; ++index) {
        if (!inUse(index))
            continue;
        const ECommVisitorItem& item = items.GetItem(index);
        const bool name = item.m_pNameText != nullptr;
        const bool price = item.m_pPriceText != nullptr;
        if (first) {
            m_Choice.m_bShowName = name;
            m_Choice.m_bShowPrice = price;
            first = false;
            continue;
        }
        m_Choice.m_bShowNameMixed = m_Choice.m_bShowNameMixed || name != m_Choice.m_bShowName;
        m_Choice.m_bShowPriceMixed = m_Choice.m_bShowPriceMixed || price != m_Choice.m_bShowPrice;
    }
}
