#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <set>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/ui/commandbars/CommandBarsLayout.h"

class CCmdTarget;
class ContextToolbarSite;
class CXTPCommandBar;
class CXTPControl;
class CXTPControlPopup;
class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QToolButton;

// The menu bar and toolbars of a main window. Each command id has one
// action wherever it shows (menu item, toolbar button), carrying the id;
// triggering it sends the command to the target, and the target's update
// handlers set its state through CCmdUI: for a menu just before it opens,
// for the toolbars at idle (UpdateCommandUI).
class VUICommandBars : public QObject
{
public:
    // Bar positions of Add.
    enum Position { Top = 0, Bottom = 1, Left = 2, Right = 3, Floating = 4 };

    VUICommandBars(QMainWindow& frame, CCmdTarget& target);
    ~VUICommandBars() override;

    // The main window's bars: named context menus are built on them and
    // controls that talk to the command families send through their target.
    // Null while there is no main window.
    static void SetMain(VUICommandBars* bars);
    static VUICommandBars* GetMain();
    CCmdTarget& GetTarget() const { return m_target; }
    QMainWindow* GetFrame() const { return &m_frame; }

    // The command's action, made on first use with the texts of the
    // command's string ("prompt\ntip") and its icon.
    QAction* GetAction(UINT id);
    const std::map<UINT, QAction*>& GetActions() const { return m_actions; }

    // The menu bar from the menu resource; false when the table lacks it.
    bool SetMenu(const CString& name, UINT menuId);
    // The menu resource of the menu bar; 0 before SetMenu.
    UINT GetMenuId() const { return m_nMenuId; }
    // A toolbar under its bar id, titled with the name (its version
    // placeholders expanded); null when the id is taken.
    QToolBar* Add(const CString& name, int position, UINT barId);
    // Takes the bar out of its dock into a window of its own at the point
    // (screen coordinates), as a drag would; hidden or shown as it was.
    static void Float(QToolBar& bar, const QPoint& at);
    // Buttons in order, 0 a separator; false for an empty list. Each button
    // is a control of the bar's command bar.
    bool SetButtons(QToolBar& bar, const UINT* ids, int count);
    // For a bar its tool fills: the control the bar-control factory makes
    // for the id, when it has a window of its own, as an action hosting
    // that window (gone with the window). Null for a plain button.
    QAction* MakeHostedControl(QToolBar& bar, UINT id);
    // Turns the bar's button of the id into a drop-down whose popup holds
    // the items (0 a separator) with the user flags given; null when the bar
    // has no such button or the list is empty. Choosing an item notifies the
    // target (CXTPControl::kNotifyExecuted) and then sends the item's
    // command; the face sends what the drop-down executes.
    CXTPControlPopup* SetDropDown(QToolBar& bar, UINT id, const UINT* items, int count, DWORD userFlags);
    // For a bar its tool fills: a drop-down of the id as SetDropDown makes
    // it, as an action hosting its button (gone with the button), its
    // button in the style given (a CXTPControl style). Null when the bar has
    // no command bar or the list is empty.
    QAction* MakeHostedDropDown(QToolBar& bar, UINT id, const UINT* items, int count, DWORD userFlags, int style);
    // Turns the menu bar's item of the id into a sub-menu of its text
    // holding the items (0 a separator), as controls of a popup bar; null
    // when no menu has the item or the list is empty.
    CXTPControlPopup* SetMenuDropDown(UINT id, const UINT* items, int count);
    // Makes the control of a popup's item, or null for a plain one; asked
    // as the popups are made.
    using ControlFactory = std::function<std::unique_ptr<CXTPControl>(UINT id, CXTPCommandBar& bar)>;
    void SetControlFactory(ControlFactory factory) { m_makeControl = std::move(factory); }
    // Makes the control of a toolbar's button, or null for a plain one;
    // asked as SetButtons fills a bar. Then the control is told it was made
    // and asked whether it is hidden.
    using BarControlFactory = std::function<std::unique_ptr<CXTPControl>(UINT id, CXTPCommandBar& bar)>;
    void SetBarControlFactory(BarControlFactory factory) { m_makeBarControl = std::move(factory); }
    using ControlCreated = std::function<void(CXTPControl& control, bool onToolbar)>;
    void SetControlCreated(ControlCreated created) { m_onControlCreated = std::move(created); }
    using ControlHidden = std::function<bool(const CXTPControl& control)>;
    void SetControlHidden(ControlHidden hidden) { m_isControlHidden = std::move(hidden); }
    // Bars the user makes (ids of CommandBarsLayout's user range): empty
    // at first, at the top and shown; renamed and removed as the user
    // likes, where the program's own bars keep their names and stay.
    // Null when every user id is taken.
    QToolBar* AddUserBar(const QString& title);
    static bool IsUserBar(UINT barId) { return CommandBarsLayout::IsUserBarId(barId); }
    // False, changing nothing, for a bar that is not the user's.
    bool RemoveUserBar(UINT barId);
    bool SetUserBarTitle(UINT barId, const QString& title);
    QToolBar* GetToolBar(UINT barId) const;
    // The bar of these bars that holds the widget (itself or a button of
    // it); null for any other.
    QToolBar* ToolBarOf(const QWidget* widget) const;
    // A plain button of the command put on the bar at the index among its
    // controls (appended past the end); one already there moves. False
    // when the bar has no controls of ours or the command no text. A menu
    // control's id (below) puts that menu there.
    bool InsertButton(QToolBar& bar, int index, UINT id);

    // Menus the user puts on bars, by ids no command has: the menu bar's
    // menus by their place in it (kFirstBuiltInMenu + the index of its top
    // level), and menus of the user's own, plain ones from kFirstNewMenu
    // and split ones (their face runs the item last chosen) from
    // kFirstSplitMenu, filled with the commands dropped on them.
    static constexpr UINT kFirstNewMenu = CommandBarsLayout::kFirstUserMenu;
    static constexpr UINT kFirstSplitMenu = kFirstNewMenu + 0x100;
    static constexpr UINT kFirstBuiltInMenu = CommandBarsLayout::kLastUserMenu + 1;
    static constexpr UINT kLastMenuControl = CommandBarsLayout::kLastMenuControl;
    // The picture of a split menu before an item is chosen.
    static constexpr UINT kSplitMenuIcon = 31321;
    static bool IsMenuControl(UINT id) { return CommandBarsLayout::IsMenuControlId(id); }
    static bool IsUserMenu(UINT id) { return CommandBarsLayout::IsUserMenuId(id); }
    // The user's menu at the index given exactly these items (commands
    // without text passed over).
    bool SetMenuItems(QToolBar& bar, int index, const std::vector<UINT>& items);
    // The caption a menu control starts with: the menu's text, or the
    // user's menus' names (strings 9162 and 9236).
    QString MenuCaption(UINT id) const;
    // An id of the kind that no bar uses yet; 0 when every one is used.
    UINT NewMenuId(bool split) const;
    // A command appended to the user's menu at the index of the bar; false
    // for another control or a command without text.
    bool AddMenuItem(QToolBar& bar, int index, UINT command);
    std::vector<UINT> GetMenuItems(const QToolBar& bar, int index) const;
    // The index of the control under the point (bar coordinates); -1 for
    // none.
    int ControlIndexAt(const QToolBar& bar, const QPoint& at) const;
    // The bar's site hears of a bar the user made (kToolBarAdded) and of
    // one about to go (kToolBarRemoved), the bar as the data of a
    // notification of that id.
    static constexpr UINT kToolBarAdded = 10341;
    static constexpr UINT kToolBarRemoved = 10342;
    static constexpr int kNotifyToolBar = 100;
    void NotifyToolBar(UINT message, QToolBar& bar) { Notify(message, kNotifyToolBar, &bar); }
    // Takes the control at the index off the bar.
    bool RemoveButton(QToolBar& bar, int index);
    // Whether a group starts before the control at the index (a separator
    // stands before it), and its making or taking away.
    bool BeginsGroup(const QToolBar& bar, int index) const;
    bool SetBeginGroup(QToolBar& bar, int index, bool begin);
    // The control's own style (a CXTPControl style; 0 the bar's).
    bool SetControlStyle(QToolBar& bar, int index, int style);
    // Pictures the user gives buttons, kept under ids of their own (never a
    // command's). A picture over CommandBarsLayout::kLargestIcon pixels
    // either way is made to fit 16 by 16. 0 for a null image.
    UINT AddCustomIcon(const QImage& image);
    // The picture of the id replaced, on every button showing it; false
    // for an id not made here or a null image.
    bool SetCustomIcon(UINT iconId, const QImage& image);
    QImage GetCustomIcon(UINT iconId) const;
    // A control's own caption (empty: the command's) and picture (a custom
    // icon id, 0: the command's); false for no such control or icon.
    bool SetControlCaption(QToolBar& bar, int index, const QString& caption);
    bool SetControlIcon(QToolBar& bar, int index, UINT iconId);
    // The control as the program made it: no caption, picture or style of
    // its own.
    bool ResetControl(QToolBar& bar, int index);
    // The 16-pixel picture the control shows; null when it shows none.
    QImage ControlImage(const QToolBar& bar, int index) const;
    // The caption the control shows on the bar.
    QString ControlCaption(const QToolBar& bar, int index) const;
    // The bar's controls in order, by command id.
    std::vector<UINT> GetButtons(const QToolBar& bar) const;
    // The bar's controls made those of the ids, in their order: the others
    // go, the missing are made (0 and repeats passed over).
    bool SetButtonOrder(QToolBar& bar, const std::vector<UINT>& ids);
    // The bar's controls as the layout stores them (CommandBarsLayout's
    // packed buttons), and their putting back: the controls, their styles
    // and the groups they start.
    std::vector<UINT> GetPackedButtons(const QToolBar& bar) const;
    bool SetPackedButtons(QToolBar& bar, const std::vector<UINT>& packed);
    // The program's own bar with the buttons it was first given again;
    // false for a user's bar or one never filled.
    bool ResetBar(UINT barId);
    // The index among the bar's controls of the one at the point (bar
    // coordinates): where a button dropped there goes. Past the last, the
    // count.
    int DropIndexAt(const QToolBar& bar, const QPoint& at) const;

    // While on, a press on a button moves it rather than running its
    // command (the window's customise mode sees to that).
    void SetCustomizeMode(bool on) { m_bCustomizeMode = on; }
    bool IsCustomizeMode() const { return m_bCustomizeMode; }
    // Every toolbar by its id.
    const std::map<UINT, QToolBar*>& GetToolBars() const { return m_bars; }
    // The toolbars' ids in the order they were made.
    const std::vector<UINT>& GetToolBarOrder() const { return m_barOrder; }
    // The controls of a toolbar made here; null for another bar.
    CXTPCommandBar* GetCommandBar(const QToolBar& bar) const;
    // The window that hears of the bar's controls being made (not owned;
    // null for none).
    void SetToolBarSite(QToolBar& bar, ContextToolbarSite* site);
    ContextToolbarSite* GetToolBarSite(const QToolBar& bar) const;
    void DockRightOf(QToolBar& bar, QToolBar& neighbour);
    // A popup menu of the menu table, its items sharing the actions.
    bool FillPopup(QMenu& menu, UINT menuId, int index);
    // Shows a context menu made on these bars at the screen point and
    // returns at once: its items, the bars' actions, are brought up to date
    // first and a choice goes to the target as a bar command does. The
    // menu is the bars' until it closes, then it goes.
    void TrackPopupMenu(QMenu* menu, const QPoint& screen);
    // The context menu shown now, or null.
    QMenu* GetTrackedMenu() const;

    // The file that keeps a profile's toolbar layout in the user's config
    // folder; empty for a profile that cannot name a file.
    static QString LayoutFile(const CString& profile);
    // Stores what the user left of the bars (visibility, docking, floating
    // positions) under the profile; false when it cannot be written.
    bool SaveCommandBars(const CString& profile) const;
    // Puts back what SaveCommandBars stored under the profile. A store that
    // is missing or cannot be read leaves the bars as they are and answers
    // false.
    bool LoadCommandBars(const CString& profile);
    // The layout of the bars now, and its putting back.
    CommandBarsLayout GetLayout() const;
    void ApplyLayout(const CommandBarsLayout& layout);

    // Refreshes every toolbar button's state from the target, and that of
    // every command with a shortcut.
    void UpdateCommandUI();
    // Refreshes actions shown elsewhere (the status bar's panes).
    void UpdateActions(const QList<QAction*>& actions) { UpdateControls(actions, nullptr); }
    // Refreshes the items of one menu from the target.
    void UpdateMenu(QMenu& menu);

    // Sends the command; an exception ends here, reported once.
    static void DispatchCommand(CCmdTarget& target, UINT id);
    // Executes a control as a click does: the notification, then its command.
    static void Execute(CCmdTarget& target, CXTPControl& control);
    // A notification of a window that is no bar control (a status-bar
    // list) to the target, with its data; true when the target handled it.
    bool Notify(UINT id, int code, void* data);
    // The short prompt of a command (its tooltip); the prompt when the
    // string has one part, empty when the string table has none.
    static QString CommandTip(UINT id);
    // The items whose text and icon have come (0 a separator, kept only
    // between items): bars leave out commands not built yet rather than
    // show bare numbers.
    static std::vector<UINT> KnownCommands(std::span<const UINT> items);
    // The status-bar prompt of a command.
    static QString CommandPrompt(UINT id);

    // The two tooltip options: toolbar buttons show tooltips at all, and
    // with them the command's shortcut keys. Both start on.
    void SetToolbarTooltips(bool show) { m_bToolbarTooltips = show; }
    bool GetToolbarTooltips() const { return m_bToolbarTooltips; }
    void SetTooltipAccelerators(bool show) { m_bTooltipAccelerators = show; }
    bool GetTooltipAccelerators() const { return m_bTooltipAccelerators; }
    // A toolbar button's tooltip: the command's tip as its title (with the
    // shortcut when asked) over its prompt as the description.
    QString ButtonTooltip(const QAction& action) const;
    // The button of an action on a bar shows a control style (CXTPControl's
    // caption, icon, or icon and caption); the default leaves the bar's.
    static void SetButtonStyle(QToolBar& bar, QAction& action, int style);
    static void SetButtonStyle(QToolButton& button, int style);

protected:
    // Tooltips of the toolbars' buttons follow the options.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchMenu(QMenu& menu);
    QToolBar* AddUserBar(UINT barId, const QString& title);
    void MarkCustomised(const QToolBar& bar);
    // The menu control of the id put on the bar at the index.
    bool InsertMenuControl(QToolBar& bar, int index, UINT id);
    // The control's caption and picture on its button: a plain button of
    // a shared action gets an action of its own first, which keeps the
    // command's state and runs it.
    void ShowOwnFace(QToolBar& bar, CXTPControl& control);
    // The custom captions and pictures of a bar's controls, for the layout.
    void AddCustomButtons(UINT barId, const QToolBar& bar, CommandBarsLayout& layout) const;
    // A toolbar button shows its control's style.
    static void KeepIconButtonHeight(QToolBar& bar, QAction& action);
    void ApplyButtonStyle(const CXTPControl& control, QToolBar& bar) const;
    // The control was put on the bar: it is told, and hidden when asked.
    void ControlMade(CXTPControl& control, QToolBar& bar);
    // The control the bar-control factory makes for the id, captioned with
    // the command's short prompt unless it has a caption: a label's window
    // shows the caption it is made with.
    std::unique_ptr<CXTPControl> MakeBarControl(UINT id, CXTPCommandBar* commandBar) const;
    // The command's texts and icon on the action that hosts a control's
    // window.
    void DressHostedControl(QAction& entry, QWidget& window, UINT id) const;
    void UpdateControls(const QList<QAction*>& entries, const CXTPCommandBar* commandBar);
    // Fills the popup bar and its menu with the items; as the menu opens the
    // bar is laid out and its controls updated.
    void FillPopupBar(QMenu& menu, CXTPCommandBar& popupBar, const UINT* items, int count);
    // A drop-down's button over its face, and its control holding the
    // popup of the items; the caller places both.
    std::pair<QToolButton*, std::unique_ptr<CXTPControlPopup>> MakeDropDown(QToolBar& bar, CXTPCommandBar& commandBar,
                                                                           UINT id, const UINT* items, int count,
                                                                           DWORD userFlags);

    QMainWindow& m_frame;
    CCmdTarget& m_target;
    std::map<UINT, QAction*> m_actions;
    std::map<UINT, QToolBar*> m_bars;
    std::vector<UINT> m_barOrder;
    // What SetButtons first gave each of the program's bars, packed.
    std::map<UINT, std::vector<UINT>> m_defaultButtons;
    // The program's bars changed through the customising calls since they
    // were given or reset: only those are stored as changed, not a bar the
    // program fills as it goes (the context bar).
    std::set<UINT> m_customisedBars;
    std::map<const QToolBar*, ContextToolbarSite*> m_sites;
    std::map<UINT, QImage> m_customIcons;
    // Above every command id, so that no icon id is both.
    UINT m_nNextCustomIcon = 0x10000;
    std::map<const QToolBar*, std::unique_ptr<CXTPCommandBar>> m_commandBars;
    // The sub-menus of the menu bar made by SetMenuDropDown.
    std::vector<std::unique_ptr<CXTPControlPopup>> m_menuPopups;
    ControlFactory m_makeControl;
    BarControlFactory m_makeBarControl;
    ControlCreated m_onControlCreated;
    ControlHidden m_isControlHidden;
    UINT m_nMenuId = 0;
    bool m_bCustomizeMode = false;
    bool m_bToolbarTooltips = true;
    bool m_bTooltipAccelerators = true;
    QPointer<QMenu> m_pTrackedMenu;
};
