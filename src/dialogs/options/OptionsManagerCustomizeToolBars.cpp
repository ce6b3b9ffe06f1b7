#include "dialogs/options/OptionsManagerCustomizeToolBars.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>

#include "platform/ui/commandbars/VUICommandBars.h"

namespace {

constexpr int kBarRole = Qt::UserRole + 1;

} // namespace

OptionsManagerCustomizeToolBars::OptionsManagerCustomizeToolBars(DornelDoc* document, VUICommandBars& bars,
                                                                 OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog), m_bars(bars), m_pToolbars(new QListWidget(this)),
      m_pName(new QLineEdit(this)),
      m_pTooltips(NewCheck(IDC_SHOW_TOOLTIPS, QStringLiteral("&Show Tooltips"))),
      m_pKeys(NewCheck(IDC_SHOW_KEYS, QStringLiteral("Show shortcut &keys in Tooltips")))
{
    m_pToolbars->setObjectName(QString::number(IDC_TOOLBARS));
    m_pName->setObjectName(QString::number(IDC_NAME));
    auto* layout = new QGridLayout(this);
    auto* listLabel = new QLabel(QStringLiteral("Tool&bars:"), this);
    listLabel->setBuddy(m_pToolbars);
    layout->addWidget(listLabel, 0, 0);
    layout->addWidget(m_pToolbars, 1, 0);
    auto* nameLabel = new QLabel(QStringLiteral("Toolbar &name:"), this);
    nameLabel->setBuddy(m_pName);
    layout->addWidget(nameLabel, 2, 0);
    layout->addWidget(m_pName, 3, 0);
    layout->addWidget(m_pTooltips, 4, 0);
    layout->addWidget(m_pKeys, 5, 0);
    layout->setRowStretch(1, 1);
    connect(m_pToolbars, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { OnTicked(item); });
    connect(m_pToolbars, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { m_pName->setText(item ? item->text() : QString()); });
    connect(m_pTooltips, &QCheckBox::toggled, this, [this] { OnTooltipOptions(); });
    connect(m_pKeys, &QCheckBox::toggled, this, [this] { OnTooltipOptions(); });
}

BOOL OptionsManagerCustomizeToolBars::OnInitDialog()
{
    OptionsManagerPage::OnInitDialog();
    {
        const QSignalBlocker quietTips(m_pTooltips);
        const QSignalBlocker quietKeys(m_pKeys);
        m_pTooltips->setChecked(m_bars.GetToolbarTooltips());
        m_pKeys->setChecked(m_bars.GetTooltipAccelerators());
    }
    // The program's own bars keep their names.
    m_pName->setEnabled(false);
    FillList();
    return TRUE;
}

void OptionsManagerCustomizeToolBars::FillList()
{
    const QSignalBlocker quiet(m_pToolbars);
    const int row = m_pToolbars->currentRow();
    m_pToolbars->clear();
    for (const auto& [id, bar] : m_bars.GetToolBars()) {
        auto* item = new QListWidgetItem(bar->windowTitle(), m_pToolbars);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(bar->isVisible() ? Qt::Checked : Qt::Unchecked);
        item->setData(kBarRole, id);
    }
    m_pToolbars->setCurrentRow(row >= 0 && row < m_pToolbars->count() ? row
                                                                      : (m_pToolbars->count() ? 0 : -1));
    m_pName->setText(m_pToolbars->currentItem() ? m_pToolbars->currentItem()->text() : QString());
}

void OptionsManagerCustomizeToolBars::OnTicked(QListWidgetItem* item)
{
    if (QToolBar* bar = m_bars.GetToolBar(item->data(kBarRole).toUInt()))
        bar->setVisible(item->checkState() == Qt::Checked);
    FillList();
}

void OptionsManagerCustomizeToolBars::OnTooltipOptions()
{
    m_bars.SetToolbarTooltips(m_pTooltips->isChecked());
    m_bars.SetTooltipAccelerators(m_pKeys->isChecked());
    // New windows start with them too.
    SetAppSetting(u"EnableToolbarTooltip", m_pTooltips->isChecked() ? 1 : 0);
    SetAppSetting(u"ShowTooltipAccelerators", m_pKeys->isChecked() ? 1 : 0);
}
