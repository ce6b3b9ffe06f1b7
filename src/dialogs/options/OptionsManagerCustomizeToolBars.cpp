#include "dialogs/options/OptionsManagerCustomizeToolBars.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/VUINewNameDlg.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

constexpr int kBarRole = Qt::UserRole + 1;

} // namespace

OptionsManagerCustomizeToolBars::OptionsManagerCustomizeToolBars(DornelDoc* document, VUICommandBars& bars,
                                                                 OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog), m_bars(bars), m_pToolbars(new QListWidget(this)),
      m_pName(new QLineEdit(this)),
      m_pTooltips(NewCheck(IDC_SHOW_TOOLTIPS, QStringLiteral("&Show Tooltips"))),
      m_pKeys(NewCheck(IDC_SHOW_KEYS, QStringLiteral("Show shortcut &keys in Tooltips"))),
      m_pNew(new QPushButton(QStringLiteral("&New..."), this)),
      m_pDelete(new QPushButton(QStringLiteral("&Delete"), this)),
      m_pReset(new QPushButton(QStringLiteral("R&eset"), this)),
      m_pResetAll(new QPushButton(QStringLiteral("Reset &All Toolbars"), this))
{
    m_pReset->setObjectName(QString::number(IDC_RESET));
    m_pResetAll->setObjectName(QString::number(IDC_RESET_ALL));
    m_pToolbars->setObjectName(QString::number(IDC_TOOLBARS));
    m_pName->setObjectName(QString::number(IDC_NAME));
    m_pNew->setObjectName(QString::number(IDC_NEW));
    m_pDelete->setObjectName(QString::number(IDC_DELETE));
    auto* layout = new QGridLayout(this);
    auto* listLabel = new QLabel(QStringLiteral("Tool&bars:"), this);
    listLabel->setBuddy(m_pToolbars);
    layout->addWidget(listLabel, 0, 0);
    layout->addWidget(m_pToolbars, 1, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_pNew);
    buttons->addWidget(m_pDelete);
    buttons->addWidget(m_pReset);
    buttons->addWidget(m_pResetAll);
    buttons->addStretch(1);
    layout->addLayout(buttons, 1, 1);
    auto* nameLabel = new QLabel(QStringLiteral("Toolbar &name:"), this);
    nameLabel->setBuddy(m_pName);
    layout->addWidget(nameLabel, 2, 0);
    layout->addWidget(m_pName, 3, 0);
    layout->addWidget(m_pTooltips, 4, 0);
    layout->addWidget(m_pKeys, 5, 0);
    layout->setRowStretch(1, 1);
    connect(m_pToolbars, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { OnTicked(item); });
    connect(m_pToolbars, &QListWidget::currentItemChanged, this, [this] { ApplySelectionRules(); });
    connect(m_pName, &QLineEdit::editingFinished, this, [this] { OnRename(); });
    connect(m_pNew, &QPushButton::clicked, this, [this] { OnNew(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(m_pReset, &QPushButton::clicked, this, [this] { OnReset(); });
    connect(m_pResetAll, &QPushButton::clicked, this, [this] { OnResetAll(); });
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
    FillList();
    return TRUE;
}

UINT OptionsManagerCustomizeToolBars::SelectedBar() const
{
    const QListWidgetItem* item = m_pToolbars->currentItem();
    return item ? item->data(kBarRole).toUInt() : 0;
}

void OptionsManagerCustomizeToolBars::FillList()
{
    const QSignalBlocker quiet(m_pToolbars);
    const UINT selected = SelectedBar();
    const int row = m_pToolbars->currentRow();
    m_pToolbars->clear();
    int selectedRow = -1;
    for (const UINT id : m_bars.GetToolBarOrder()) {
        const QToolBar* bar = m_bars.GetToolBar(id);
        auto* item = new QListWidgetItem(bar->windowTitle(), m_pToolbars);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(bar->isHidden() ? Qt::Unchecked : Qt::Checked);
        item->setData(kBarRole, id);
        if (id == selected)
            selectedRow = m_pToolbars->count() - 1;
    }
    // The bar selected before, else the row it stood in, else the first.
    if (selectedRow < 0)
        selectedRow = row >= 0 && row < m_pToolbars->count() ? row : (m_pToolbars->count() ? 0 : -1);
    m_pToolbars->setCurrentRow(selectedRow);
    ApplySelectionRules();
}

void OptionsManagerCustomizeToolBars::ApplySelectionRules()
{
    const QListWidgetItem* item = m_pToolbars->currentItem();
    const bool own = item && VUICommandBars::IsUserBar(SelectedBar());
    {
        const QSignalBlocker quiet(m_pName);
        m_pName->setText(item ? item->text() : QString());
    }
    m_pName->setEnabled(own);
    m_pDelete->setEnabled(own);
    m_pReset->setEnabled(item && !own);
    m_pResetAll->setEnabled(item != nullptr);
}

void OptionsManagerCustomizeToolBars::OnTicked(QListWidgetItem* item)
{
    if (QToolBar* bar = m_bars.GetToolBar(item->data(kBarRole).toUInt()))
        bar->setVisible(item->checkState() == Qt::Checked);
    FillList();
}

void OptionsManagerCustomizeToolBars::OnRename()
{
    QListWidgetItem* item = m_pToolbars->currentItem();
    const QString text = m_pName->text().trimmed();
    if (!item || text.isEmpty() || text == item->text())
        return;
    if (!m_bars.SetUserBarTitle(SelectedBar(), text))
        return;
    const QSignalBlocker quiet(m_pToolbars);
    item->setText(text);
}

void OptionsManagerCustomizeToolBars::OnNew()
{
    VUINewNameDlg ask(IDD_NEW_TOOLBAR, 0, {}, this);
    ask.m_bMustBeNew = false;
    ask.m_strName = LoadResString(IDS_NEW_TOOLBAR_NAME);
    if (ask.DoModal() != IDOK)
        return;
    QToolBar* bar = m_bars.AddUserBar(ask.m_strName.ToQString());
    if (!bar)
        return;
    FillList();
    for (int row = 0; row < m_pToolbars->count(); ++row)
        if (m_bars.GetToolBar(m_pToolbars->item(row)->data(kBarRole).toUInt()) == bar)
            m_pToolbars->setCurrentRow(row);
    m_bars.NotifyToolBar(VUICommandBars::kToolBarAdded, *bar);
}

bool OptionsManagerCustomizeToolBars::Confirm(UINT question, const QToolBar& bar)
{
    CString text = LoadResString(question);
    text.Replace(CString(u"%s"), CString(bar.windowTitle()));
    return MessageBoxService::ShowText(question, text, MB_OKCANCEL | MB_ICONWARNING, this) == IDOK;
}

void OptionsManagerCustomizeToolBars::OnDelete()
{
    const UINT id = SelectedBar();
    QToolBar* bar = VUICommandBars::IsUserBar(id) ? m_bars.GetToolBar(id) : nullptr;
    if (!bar)
        return;
    if (!Confirm(IDS_CONFIRM_DELETE, *bar))
        return;
    // The site hears while the bar still stands.
    m_bars.NotifyToolBar(VUICommandBars::kToolBarRemoved, *bar);
    m_bars.RemoveUserBar(id);
    FillList();
}

void OptionsManagerCustomizeToolBars::OnReset()
{
    const UINT id = SelectedBar();
    QToolBar* bar = VUICommandBars::IsUserBar(id) ? nullptr : m_bars.GetToolBar(id);
    if (!bar)
        return;
    if (!Confirm(IDS_CONFIRM_RESET, *bar))
        return;
    m_bars.ResetBar(id);
    FillList();
}

void OptionsManagerCustomizeToolBars::OnResetAll()
{
    for (const UINT id : m_bars.GetToolBarOrder())
        if (!VUICommandBars::IsUserBar(id))
            m_bars.ResetBar(id);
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
