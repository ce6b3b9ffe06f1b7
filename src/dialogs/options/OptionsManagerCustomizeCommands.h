#pragma once

#include <QString>

#include <vector>

#include "dialogs/options/OptionsManagerPage.h"

class QListWidget;
class VUICommandBars;

// The commands by category (a category per menu of the menu bar, then one
// of all of them) to drag onto the toolbars. While the page is shown the
// bars are in customise mode.
class OptionsManagerCustomizeCommands : public OptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20304,
        IDC_CATEGORIES = 24338,
        IDC_COMMANDS = 24551,
        IDS_ALL_COMMANDS = 9169,
        IDS_BUILT_IN_MENUS = 9174,
        IDS_NEW_MENU = 9162,
    };

    struct Category
    {
        QString name;
        // Command ids in menu order, each once (or menu controls' ids).
        std::vector<UINT> commands;
    };

    OptionsManagerCustomizeCommands(DornelDoc* document, VUICommandBars& bars, OptionsManager* dialog);

    // A category per top-level menu of the resource (its text without
    // access keys and cut at a tab), with every command of the menu and of
    // its sub-menus; one of a name already listed takes the commands in.
    void AddMenuCategories(UINT menuId);
    // A category of every command of the categories so far.
    void AddAllCommandsCategory(UINT nameId);
    // A category of the menu bar's menus, each to be put on a bar as a
    // whole (VUICommandBars' menu controls).
    void AddBuiltInMenusCategory(UINT menuId, UINT nameId);
    // A category of menus of the user's own: a plain one named by the
    // string, and a split one.
    void AddNewMenuCategory(UINT nameId);
    const std::vector<Category>& GetCategories() const { return m_categories; }
    // The commands of the category of that name; null for none.
    const std::vector<UINT>* GetCategoryControls(const QString& name) const;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ShowCategory(int index);

    VUICommandBars& m_bars;
    std::vector<Category> m_categories;
    QListWidget* m_pCategories;
    QListWidget* m_pCommands;
};
