#include "dialogs/options/OptionsManagerCustomizeCommands.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <functional>

#include "dialogs/options/OptionsManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/commandbars/MenuMnemonics.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUICustomizeMode.h"
#include "platform/ui/commandbars/VUIMenuResource.h"

OptionsManagerCustomizeCommands::OptionsManagerCustomizeCommands(DornelDoc* document, VUICommandBars& bars,
                                                                 OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog), m_bars(bars), m_pCategories(new QListWidget(this)),
      m_pCommands(new QListWidget(this))
{
    m_pCategories->setObjectName(QString::number(IDC_CATEGORIES));
    m_pCommands->setObjectName(QString::number(IDC_COMMANDS));
    m_pCommands->setIconSize(QSize(16, 16));
    auto* layout = new QGridLayout(this);
    auto* hint = new QLabel(QStringLiteral("To add a command to a toolbar: select a category and drag the command "
                                           "out of this dialog box to a toolbar."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint, 0, 0, 1, 2);
    auto* categories = new QLabel(QStringLiteral("Cate&gories:"), this);
    categories->setBuddy(m_pCategories);
    auto* commands = new QLabel(QStringLiteral("Comman&ds:"), this);
    commands->setBuddy(m_pCommands);
    layout->addWidget(categories, 1, 0);
    layout->addWidget(commands, 1, 1);
    layout->addWidget(m_pCategories, 2, 0);
    layout->addWidget(m_pCommands, 2, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(1, 2);
    connect(m_pCategories, &QListWidget::currentRowChanged, this, [this](int row) { ShowCategory(row); });
}

void OptionsManagerCustomizeCommands::AddMenuCategories(UINT menuId)
{
    const VUIMenuResource* menu = VUIMenuResource::Find(menuId);
    if (!menu)
        return;
    for (const VUIMenuResource::Item& top : menu->GetItems()) {
        if (top.m_kind != VUIMenuResource::Item::Popup || top.m_strText.isEmpty())
            continue;
        const QString name = WithoutMnemonics(top.m_strText).section(QLatin1Char('\t'), 0, 0);
        auto found = std::find_if(m_categories.begin(), m_categories.end(),
                                  [&](const Category& category) { return category.name == name; });
        Category& category = found != m_categories.end() ? *found : m_categories.emplace_back(Category{name, {}});
        const std::function<void(const std::vector<VUIMenuResource::Item>&)> add =
            [&](const std::vector<VUIMenuResource::Item>& items) {
                for (const VUIMenuResource::Item& item : items) {
                    if (item.m_kind == VUIMenuResource::Item::Popup)
                        add(item.m_children);
                    else if (item.m_kind == VUIMenuResource::Item::Command && item.m_nID != 0 &&
                             std::find(category.commands.begin(), category.commands.end(), item.m_nID) ==
                                 category.commands.end())
                        category.commands.push_back(item.m_nID);
                }
            };
        add(top.m_children);
    }
}

void OptionsManagerCustomizeCommands::AddAllCommandsCategory(UINT nameId)
{
    Category all{LoadResString(nameId).ToQString(), {}};
    for (const Category& category : m_categories)
        for (const UINT id : category.commands)
            if (std::find(all.commands.begin(), all.commands.end(), id) == all.commands.end())
                all.commands.push_back(id);
    m_categories.push_back(std::move(all));
}

void OptionsManagerCustomizeCommands::AddBuiltInMenusCategory(UINT menuId, UINT nameId)
{
    const VUIMenuResource* menu = VUIMenuResource::Find(menuId);
    Category menus{LoadResString(nameId).ToQString(), {}};
    const std::size_t count = menu ? menu->GetItems().size() : 0;
    for (std::size_t top = 0; top < count; ++top) {
        const UINT id = VUICommandBars::kFirstBuiltInMenu + UINT(top);
        if (id <= VUICommandBars::kLastMenuControl && !m_bars.MenuCaption(id).isEmpty())
            menus.commands.push_back(id);
    }
    m_categories.push_back(std::move(menus));
}

void OptionsManagerCustomizeCommands::AddNewMenuCategory(UINT nameId)
{
    m_categories.push_back(
        Category{LoadResString(nameId).ToQString(), {VUICommandBars::kFirstNewMenu, VUICommandBars::kFirstSplitMenu}});
}

const std::vector<UINT>* OptionsManagerCustomizeCommands::GetCategoryControls(const QString& name) const
{
    for (const Category& category : m_categories)
        if (category.name == name)
            return &category.commands;
    return nullptr;
}

BOOL OptionsManagerCustomizeCommands::OnInitDialog()
{
    OptionsManagerPage::OnInitDialog();
    const QSignalBlocker quiet(m_pCategories);
    m_pCategories->clear();
    for (const Category& category : m_categories)
        m_pCategories->addItem(category.name);
    m_pCategories->setCurrentRow(m_categories.empty() ? -1 : 0);
    ShowCategory(m_pCategories->currentRow());
    return TRUE;
}

void OptionsManagerCustomizeCommands::ShowCategory(int index)
{
    m_pCommands->clear();
    if (index < 0 || index >= static_cast<int>(m_categories.size()))
        return;
    for (const UINT id : m_categories[static_cast<std::size_t>(index)].commands) {
        if (VUICommandBars::IsMenuControl(id)) {
            const bool split = id == VUICommandBars::kFirstSplitMenu;
            auto* item = new QListWidgetItem(split ? CommandIcons::Icon(VUICommandBars::kSplitMenuIcon) : QIcon(),
                                             m_bars.MenuCaption(id), m_pCommands);
            item->setData(VUICustomizeMode::kCommandRole, id);
            continue;
        }
        QAction* action = m_bars.GetAction(id);
        const QString text = WithoutMnemonics(action->text()).section(QLatin1Char('\t'), 0, 0);
        auto* item = new QListWidgetItem(action->icon(), text.isEmpty() ? VUICommandBars::CommandTip(id) : text,
                                         m_pCommands);
        item->setData(VUICustomizeMode::kCommandRole, id);
    }
}

BOOL OptionsManagerCustomizeCommands::OnSetActive()
{
    if (OptionsManager* dialog = GetOptionsManager())
        dialog->EnterCustomizeMode(m_pCommands);
    return TRUE;
}

BOOL OptionsManagerCustomizeCommands::OnKillActive()
{
    if (OptionsManager* dialog = GetOptionsManager())
        dialog->LeaveCustomizeMode();
    return TRUE;
}
