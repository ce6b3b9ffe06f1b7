#include "dialogs/options/OptionsStudioPage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/options/IStudioTabs.h"

namespace {

constexpr int kTabRole = Qt::UserRole + 1;

} // namespace

OptionsStudioPage::OptionsStudioPage(DornelDoc* document, IStudioTabs* tabs, OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog), m_pTabs(tabs),
      m_pAutoOptimize(NewCheck(IDC_AUTO_OPTIMIZE, QStringLiteral("Auto optimize tab sizes"))),
      m_pList(new QListWidget(this)), m_pMoveUp(new QPushButton(QStringLiteral("Move Up"), this)),
      m_pMoveDown(new QPushButton(QStringLiteral("Move Down"), this))
{
    m_pList->setObjectName(QString::number(IDC_TABS));
    m_pMoveUp->setObjectName(QString::number(IDC_MOVE_UP));
    m_pMoveDown->setObjectName(QString::number(IDC_MOVE_DOWN));
    auto* group = new QGroupBox(QStringLiteral("Tabs Auto Collapse Order (Higher - least likely to collapse)"), this);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_pMoveUp);
    buttons->addWidget(m_pMoveDown);
    buttons->addStretch(1);
    auto* inGroup = new QHBoxLayout(group);
    inGroup->addWidget(m_pList, 1);
    inGroup->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pAutoOptimize);
    layout->addWidget(group, 1);
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(m_pMoveUp, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(m_pMoveDown, &QPushButton::clicked, this, [this] { MoveSelected(1); });
}

BOOL OptionsStudioPage::OnInitDialog()
{
    OptionsManagerPage::OnInitDialog();
    m_pAutoOptimize->setChecked(m_pTabs && m_pTabs->GetIgnoreFixedSize());
    FillList();
    return TRUE;
}

void OptionsStudioPage::FillList()
{
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
    if (m_pTabs) {
        // Each tab goes where its priority says, or last while the list is
        // shorter than that.
        for (const IStudioTabs::Tab& tab : m_pTabs->GetStudioTabs()) {
            auto* item = new QListWidgetItem(tab.title);
            item->setData(kTabRole, tab.id);
            const int row = tab.collapsePriority >= 0 && tab.collapsePriority < m_pList->count()
                                ? tab.collapsePriority
                                : m_pList->count();
            m_pList->insertItem(row, item);
        }
    }
    m_pList->setCurrentRow(m_pList->count() ? 0 : -1);
    UpdateButtons();
}

void OptionsStudioPage::UpdateButtons()
{
    const int row = m_pList->currentRow();
    m_pMoveUp->setEnabled(row > 0);
    m_pMoveDown->setEnabled(row >= 0 && row < m_pList->count() - 1);
}

void OptionsStudioPage::MoveSelected(int step)
{
    const int row = m_pList->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= m_pList->count())
        return;
    QListWidgetItem* item = m_pList->takeItem(row);
    m_pList->insertItem(to, item);
    m_pList->setCurrentRow(to);
    UpdateButtons();
}

void OptionsStudioPage::OnOK()
{
    if (m_pTabs) {
        if (m_pAutoOptimize->isChecked() != m_pTabs->GetIgnoreFixedSize())
            m_pTabs->SetIgnoreFixedSize(m_pAutoOptimize->isChecked());
        for (int row = 0; row < m_pList->count(); ++row)
            m_pTabs->SetCollapsePriority(m_pList->item(row)->data(kTabRole).toInt(), row);
    }
    OptionsManagerPage::OnOK();
}
