/*
 * Builds a main window's toolbars, menus and drop-downs from command ids and routes what the user
 * does with them to one command target. A bar exists twice, as Qt actions that include separators
 * and as a CXTPCommandBar of controls without them, and EntryOf and FindControl lead from one to
 * the other. Plain buttons share one QAction per command from GetAction; drop-downs, hosted
 * windows and customised buttons have their own. Clicks end in Send, while UpdateControls brings
 * enabled and checked states back. Edits mark a bar customised, which GetLayout uses when storing
 * and ApplyLayout replays when loading.
 */
#include "platform/ui/commandbars/VUICommandBars.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QSaveFile>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QMenu>
#include <QMenuBar>
#include <QHelpEvent>
#include <QImage>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QWidgetAction>

#include <algorithm>
#include <stdexcept>

#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/commandbars/CActionCmdUI.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/commandbars/CXTPControlPopup.h"
#include "platform/ui/commandbars/PointerLeave.h"
#include "platform/ui/commandbars/VUIMenuResource.h"

namespace {
// Not owned. The destructor clears it when it names the object going away, so GetMain returns null
// then instead of a dangling pointer.
VUICommandBars* s_pMainBars = nullptr;
}

void VUICommandBars::SetMain(VUICommandBars* bars)
{
    s_pMainBars = bars;
}

VUICommandBars* VUICommandBars::GetMain()
{
    return s_pMainBars;
}

// The frame is the QObject parent, so this object is deleted with it and must not be deleted after
// it.
VUICommandBars::VUICommandBars(QMainWindow& frame, CCmdTarget& target)
    : QObject(&frame), m_frame(frame), m_target(target)
{
}

VUICommandBars::~VUICommandBars()
{
    if (s_pMainBars == this)
        s_pMainBars = nullptr;
}

namespace {

// Sends one message; an exception ends here, reported once.
void Send(CCmdTarget& target, UINT id, int code, void* extra)
{
    // Send runs under Qt's signal and event handling, which an exception must not cross. After a
    // throw the caller carries on, and its CmdNotifyInfo keeps the result it had by then.
    try {
        target.OnCmdMsg(id, code, extra);
    } catch (const std::exception& error) {
        CCmdTarget::ReportException(error);
    } catch (...) {
        CCmdTarget::ReportException(std::runtime_error("unknown exception"));
    }
}

// The status-bar prompt and the tooltip of a command's string
// ("prompt\ntip"); the tooltip is the prompt when the string has one part.
std::pair<QString, QString> PromptAndTip(UINT id)
{
    const QString prompt = LoadResStringWithPlaceholders(id).ToQString();
    // "Save the document\nSave" gives the status "Save the document" and the tip "Save". An empty
    // string gives two empty parts, which KnownCommands and InsertButton take as an unknown
    // command.
    const QString status = prompt.section(QLatin1Char('\n'), 0, 0);
    const QString tip = prompt.contains(QLatin1Char('\n')) ? prompt.section(QLatin1Char('\n'), 1) : status;
    return {status, tip};
}

// A control's notification to the target, carrying the control; true when
// the target reports it handled.
bool NotifyTarget(CCmdTarget& target, CXTPControl& control, int code)
{
    CmdNotifyInfo info;
    info.m_pData = &control;
    Send(target, control.GetID(), code, &info);
    return info.m_lResult != 0;
}

} // namespace

// Shared by the actions, the accelerator filter and Execute, so a command gets the same exception
// handling whichever way it was started.
void VUICommandBars::DispatchCommand(CCmdTarget& target, UINT id)
{
    Send(target, id, CN_COMMAND, nullptr);
}

// Sends two messages: first the executed notification under the control's own id, with the control
// as its data, then the plain command under the command id. The command goes out whatever the
// notification returned. The control must not be touched after the first message.
void VUICommandBars::Execute(CCmdTarget& target, CXTPControl& control)
{
    // The target may rebuild the bar when it hears of the execution.
    const UINT command = control.GetCommandID();
    CmdNotifyInfo info;
    info.m_pData = &control;
    Send(target, control.GetID(), CXTPControl::kNotifyExecuted, &info);
    DispatchCommand(target, command);
}

bool VUICommandBars::Notify(UINT id, int code, void* data)
{
    CmdNotifyInfo info;
    info.m_pData = data;
    Send(m_target, id, code, &info);
    return info.m_lResult != 0;
}

// Keeps the ids that have both a tip and an icon name, and tidies the zeros that stand for
// separators. With 5 and 7 known, {0, 5, 0, 0, 7, 0} becomes {5, 0, 7}: the leading and the
// repeated zero are not added, and the last is popped at the end. If 7 is unknown, only {5} is
// left.
std::vector<UINT> VUICommandBars::KnownCommands(std::span<const UINT> items)
{
    std::vector<UINT> known;
    for (const UINT id : items) {
        if (id == 0) {
            if (!known.empty() && known.back() != 0)
                known.push_back(0);
        } else if (!CommandTip(id).isEmpty() && !CommandIcons::IconName(id).isEmpty()) {
            known.push_back(id);
        }
    }
    if (!known.empty() && known.back() == 0)
        known.pop_back();
    return known;
}

QString VUICommandBars::CommandTip(UINT id)
{
    return PromptAndTip(id).second;
}

QString VUICommandBars::CommandPrompt(UINT id)
{
    return PromptAndTip(id).first;
}

QString VUICommandBars::ButtonTooltip(const QAction& action) const
{
    QString title = action.toolTip();
    QKeySequence shortcut = action.shortcut();
    // A button with a face of its own runs the command's action, which
    // alone holds the keys (two actions of one shortcut would both lose it).
    if (const auto shared = m_actions.find(CActionCmdUI::CommandIdOf(action));
        shortcut.isEmpty() && shared != m_actions.end())
        shortcut = shared->second->shortcut();
    if (m_bTooltipAccelerators && !shortcut.isEmpty())
        title += QStringLiteral(" (%1)").arg(shortcut.toString(QKeySequence::NativeText));
    // The text is rich text, so the title is escaped first; a '<' or '&' in a caption would
    // otherwise be read as markup. "Undo" with Ctrl+Z reads "Undo (Ctrl+Z)" in bold.
    QString tooltip = QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped());
    const QString description = action.statusTip();
    // A one-part command string makes prompt and tip the same, and the line would then appear
    // twice.
    if (!description.isEmpty() && description != action.toolTip())
        tooltip += QStringLiteral("<br>") + description.toHtmlEscaped();
    return tooltip;
}

// Does two jobs: on a bar it watches for new children and hooks them, and on a hooked button it
// answers the tooltip request. Bars not made by Add are left alone, because GetCommandBar does not
// know them.
bool VUICommandBars::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        // The bar's buttons are its children; their tooltips are asked of
        // them.
        auto* bar = qobject_cast<QToolBar*>(watched);
        QObject* child = static_cast<QChildEvent*>(event)->child();
        // When this event arrives the child may still be under construction, so it can be tested
        // for being a widget but not yet for being a QToolButton. That test waits until a tooltip
        // is asked for.
        if (bar && child && child->isWidgetType() && GetCommandBar(*bar))
            child->installEventFilter(this);
        return false;
    }
    if (event->type() != QEvent::ToolTip)
        return false;
    auto* button = qobject_cast<QToolButton*>(watched);
    auto* bar = button ? qobject_cast<QToolBar*>(button->parentWidget()) : nullptr;
    QAction* action = button ? button->defaultAction() : nullptr;
    if (!bar || !GetCommandBar(*bar) || !action)
        return false;
    // Returning true keeps the event from the button, which would otherwise show the action's
    // tooltip itself. Hiding the text also removes a tip left from another button.
    if (!m_bToolbarTooltips) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), ButtonTooltip(*action), button);
    return true;
}

// Makes the command's action on first use and returns the same one afterwards, so text, icon,
// enabled and checked state are common to each menu and bar showing it. A change meant for one
// button must go through ShowOwnFace instead.
QAction* VUICommandBars::GetAction(UINT id)
{
    const auto it = m_actions.find(id);
    if (it != m_actions.end())
        return it->second;
    auto* action = new QAction(&m_frame);
    action->setData(id);
    action->setObjectName(QStringLiteral("command-%1").arg(id));
    const auto [status, tip] = PromptAndTip(id);
    action->setText(tip);
    action->setStatusTip(status);
    action->setToolTip(tip);
    action->setIcon(CommandIcons::Icon(id));
    // Only the id is known here, not which button was used, so a shared action sends the command
    // without the executed notification that Execute adds.
    QObject::connect(action, &QAction::triggered, this, [this, id] { DispatchCommand(m_target, id); });
    m_actions.emplace(id, action);
    return action;
}

void VUICommandBars::WatchMenu(QMenu& menu)
{
    // The menu is the sender, so the connection ends with it and the captured reference is not
    // used after the menu is gone.
    QObject::connect(&menu, &QMenu::aboutToShow, this, [this, &menu] { UpdateMenu(menu); });
}

bool VUICommandBars::SetMenu(const CString& name, UINT menuId)
{
    // Looked up before anything is cleared, so an unknown menu id leaves the present menu bar as
    // it was.
    const VUIMenuResource* resource = VUIMenuResource::Find(menuId);
    if (!resource)
        return false;
    m_nMenuId = menuId;
    QMenuBar* bar = m_frame.menuBar();
    bar->clear();
    bar->setAccessibleName(name.ToQString());
    resource->Fill(*bar, [this](const VUIMenuResource::Item& item) {
        QAction* action = GetAction(item.m_nID);
        action->setText(item.m_strText);
        // Shown only: the keyboard contexts send the keys.
        if (!item.m_strShortcut.isEmpty()) {
            action->setShortcut(QKeySequence(item.m_strShortcut));
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        return action;
    });
    // findChildren searches all levels, so nested submenus also get their states refreshed as they
    // open.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        WatchMenu(*menu);
    return true;
}

bool VUICommandBars::FillPopup(QMenu& menu, UINT menuId, int index)
{
    const VUIMenuResource* resource = VUIMenuResource::Find(menuId);
    if (!resource)
        return false;
    const bool filled = resource->FillPopup(index, menu, [this](const VUIMenuResource::Item& item) {
        QAction* action = GetAction(item.m_nID);
        // The action is shared, so the text given here also shows wherever else the command stands
        // in a menu.
        action->setText(item.m_strText);
        return action;
    });
    WatchMenu(menu);
    for (QMenu* sub : menu.findChildren<QMenu*>())
        WatchMenu(*sub);
    return filled;
}

void VUICommandBars::TrackPopupMenu(QMenu* menu, const QPoint& screen)
{
    if (!menu)
        return;
    // Only one tracked menu is open at a time. The same menu passed again is not closed, as that
    // would delete it under this call.
    if (m_pTrackedMenu && m_pTrackedMenu != menu)
        m_pTrackedMenu->close();
    // The menu deletes itself once closed, so the caller hands over a heap object and must not
    // delete it. popup() returns at once, which is why the menu has to outlive this call.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_pTrackedMenu = menu;
    UpdateMenu(*menu);
    menu->popup(screen);
}

QMenu* VUICommandBars::GetTrackedMenu() const
{
    // A closed menu may exist until its deferred deletion runs; the visibility test counts it as
    // gone already.
    return m_pTrackedMenu && m_pTrackedMenu->isVisible() ? m_pTrackedMenu.data() : nullptr;
}

QToolBar* VUICommandBars::Add(const CString& name, int position, UINT barId)
{
    // Bar ids are unique: a second bar of the same id is refused before any table changes. On
    // success the bar enters m_commandBars, m_bars and m_barOrder, and RemoveUserBar has to undo
    // all three.
    if (m_bars.count(barId))
        return nullptr;
    auto* bar = new QToolBar(ReplaceVersionPlaceholders(name).ToQString(), &m_frame);
    // QMainWindow matches bars by object name when it saves and restores its state, so the name
    // must follow from the id and stay the same between runs.
    bar->setObjectName(CommandBarsLayout::BarObjectName(barId));
    // Buttons show their command's icon at the icon table's size; the text
    // is the tooltip.
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setIconSize(QSize(16, 16));
    // A position that names no side, Floating among them, falls to the top area.
    const Qt::ToolBarArea area = position == Left     ? Qt::LeftToolBarArea
                                 : position == Right  ? Qt::RightToolBarArea
                                 : position == Bottom ? Qt::BottomToolBarArea
                                                      : Qt::TopToolBarArea;
    if (area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea)
        bar->setOrientation(Qt::Vertical);
    m_frame.addToolBar(area, bar);
    // Its buttons' tooltips come through here (eventFilter).
    bar->installEventFilter(this);
    auto commandBar = std::make_unique<CXTPCommandBar>(CXTPCommandBar::Type::Toolbar, bar);
    // A control with a window of its own (an edit, a combo box) runs its
    // command through here.
    commandBar->SetExecuteHandler([this](CXTPControl& control) { Execute(m_target, control); });
    commandBar->SetNotifyHandler(
        [this](CXTPControl& control, int code) { return NotifyTarget(m_target, control, code); });
    m_commandBars.emplace(bar, std::move(commandBar));
    // A floating bar starts hidden; the user shows it where it is wanted.
    if (position == Floating)
        bar->hide();
    m_bars.emplace(barId, bar);
    m_barOrder.push_back(barId);
    return bar;
}

QToolBar* VUICommandBars::AddUserBar(const QString& title)
{
    if (title.trimmed().isEmpty())
        return nullptr;
    // Takes the lowest free id in the user range, so the id of a removed bar is used again. Null
    // means a blank title or a full range.
    for (UINT id = CommandBarsLayout::kFirstUserBar; id <= CommandBarsLayout::kLastUserBar; ++id)
        if (!m_bars.count(id))
            return AddUserBar(id, title);
    return nullptr;
}

// Makes the bar under a given id, as ApplyLayout needs for a stored one. An id outside the user
// range, or one already taken, gives null.
QToolBar* VUICommandBars::AddUserBar(UINT barId, const QString& title)
{
    if (!IsUserBar(barId))
        return nullptr;
    QToolBar* bar = Add(CString(title), Top, barId);
    if (bar)
        bar->show();
    return bar;
}

bool VUICommandBars::RemoveUserBar(UINT barId)
{
    QToolBar* bar = IsUserBar(barId) ? GetToolBar(barId) : nullptr;
    if (!bar)
        return false;
    // The bar leaves the window first, then the tables, and is deleted last. The tables are keyed
    // by its pointer or hold it, so deleting earlier would leave them with a dangling one.
    m_frame.removeToolBar(bar);
    m_sites.erase(bar);
    m_commandBars.erase(bar);
    m_bars.erase(barId);
    m_customisedBars.erase(barId);
    m_barOrder.erase(std::remove(m_barOrder.begin(), m_barOrder.end(), barId), m_barOrder.end());
    delete bar;
    return true;
}

QToolBar* VUICommandBars::ToolBarOf(const QWidget* widget) const
{
    // Climbs from the widget itself through its parents, so a button or an edit inside a bar leads
    // to that bar. A toolbar not in m_bars is passed over and the climb goes on.
    for (; widget; widget = widget->parentWidget())
        if (const auto* bar = qobject_cast<const QToolBar*>(widget))
            for (const auto& [id, own] : m_bars)
                if (own == bar)
                    return own;
    return nullptr;
}

// GetLayout stores the buttons of a program's bar only when it is in this set, so a method that
// edits a bar has to call this. User bars land here too, but they are stored in full regardless.
void VUICommandBars::MarkCustomised(const QToolBar& bar)
{
    for (const auto& [id, own] : m_bars)
        if (own == &bar)
            m_customisedBars.insert(id);
}

// The index counts controls, not separators, and means "before this one" as the bar stands now. A
// negative index or one past the count means the end. A command already on the bar is moved, not
// added twice.
bool VUICommandBars::InsertButton(QToolBar& bar, int index, UINT id)
{
    CXTPCommandBar* commandBar = GetCommandBar(bar);
    if (!commandBar || id == 0 || (!IsMenuControl(id) && CommandTip(id).isEmpty()) ||
        (IsMenuControl(id) && MenuCaption(id).isEmpty()))
        return false;
    MarkCustomised(bar);
    const int count = commandBar->GetCount();
    // One button of a command to a bar: the one there moves, whatever
    // control it is (a drop-down stays one).
    for (int from = 0; from < count; ++from) {
        CXTPControl* there = commandBar->GetAt(from);
        if (there->GetID() != id)
            continue;
        // Taking the button out shifts the later ones left by one. On a bar of five, moving button
        // 1 before index 4 lands it at 3, while moving button 3 before index 1 lands it at 1. Past
        // the end it becomes the last, 4.
        const int to = std::clamp(index < 0 || index > count ? count - 1 : (from < index ? index - 1 : index), 0,
                                  count - 1);
        commandBar->Move(from, to);
        // The model has moved; now the Qt side follows. The next control that has an entry serves
        // as the anchor, and with none the null anchor puts the button at the end.
        QAction* before = nullptr;
        for (int i = to + 1; i < count && !before; ++i)
            before = commandBar->EntryOf(*commandBar->GetAt(i));
        // Inserting an action the bar already has moves it. Separators are actions of their own
        // and stay where they were.
        if (QAction* entry = commandBar->EntryOf(*there))
            bar.insertAction(before, entry);
        return true;
    }
    const int at = index < 0 || index > count ? count : index;
    if (IsMenuControl(id))
        return InsertMenuControl(bar, at, id);
    QAction* action = GetAction(id);
    QAction* before = nullptr;
    for (int i = at; i < count && !before; ++i)
        before = commandBar->EntryOf(*commandBar->GetAt(i));
    // widgetForAction finds a button only once the action is on the bar, so this comes before the
    // style and height steps below.
    bar.insertAction(before, action);
    action->setIconText(action->toolTip());
    CXTPControl& control = commandBar->Insert(at, std::make_unique<CXTPControl>(id, commandBar), action);
    control.SetAction(action);
    ApplyButtonStyle(control, bar);
    KeepIconButtonHeight(bar, *action);
    return true;
}

bool VUICommandBars::BeginsGroup(const QToolBar& bar, int index) const
{
    const CXTPCommandBar* commandBar = GetCommandBar(bar);
    const CXTPControl* control = commandBar ? commandBar->GetAt(index) : nullptr;
    QAction* entry = control ? commandBar->EntryOf(*control) : nullptr;
    const QList<QAction*> shown = bar.actions();
    const qsizetype at = entry ? shown.indexOf(entry) : -1;
    // The control list holds no separators, so the answer comes from the bar's action list. The
    // bar's first action cannot begin a group.
    return at > 0 && shown[at - 1]->isSeparator();
}

bool VUICommandBars::SetBeginGroup(QToolBar& bar, int index, bool begin)
{
    CXTPCommandBar* commandBar = GetCommandBar(bar);
    CXTPControl* control = commandBar ? commandBar->GetAt(index) : nullptr;
    QAction* entry = control ? commandBar->EntryOf(*control) : nullptr;
    if (!entry || index == 0 || !bar.actions().contains(entry))
        return false;
    // Leaving early keeps an unchanged bar from being marked customised. It also ensures that the
    // removal branch below really has a separator just before the entry.
    if (begin == BeginsGroup(bar, index))
        return true;
    MarkCustomised(bar);
    const QList<QAction*> shown = bar.actions();
    const qsizetype at = shown.indexOf(entry);
    if (begin) {
        bar.insertSeparator(entry);
    } else {
        QAction* separator = shown[at - 1];
        bar.removeAction(separator);
        // Only a separator the bar owns is deleted; one with another parent is just taken off the
        // bar.
        if (separator->parent() == &bar)
            delete separator;
    }
    return true;
}

// The style is kept on the control even when its entry has no QToolButton to show it, as with an
// edit box, and the call still succeeds. GetPackedButtons later reads it from the control.
bool VUICommandBars::SetControlStyle(QToolBar& bar, int index, int style)
{
    CXTPCommandBar* commandBar = GetCommandBar(bar);
    CXTPControl* control = commandBar ? commandBar->GetAt(index) : nullptr;
    if (!control || style < CXTPControl::kStyleDefault || style > CXTPControl::kStyleIconAndCaption)
        return false;
    MarkCustomised(bar);
    control->SetStyle(style);
    QAction* entry = commandBar->EntryOf(*control);
    auto* button = entry ? qobject_cast<QToolButton*>(bar.widgetForAction(entry)) : nullptr;
    if (!button)
        return true;
    // Back to the bar's own when the control has none.
    if (style == CXTPControl::kStyleDefault)
        button->setToolButtonStyle(bar.toolButtonStyle());
    else
        SetButtonStyle(*button, style);
    return true;
}

namespace {

// The bar's control at the index; null for none.
CXTPControl* ControlOf(const VUICommandBars& bars, const QToolBar& bar, int index)
{
    const CXTPCommandBar* commandBar = bars.GetCommandBar(bar);
    return commandBar ? commandBar->GetAt(index) : nullptr;
}

} // namespace

UINT VUICommandBars::AddCustomIcon(const QImage& image)
{
    if (image.isNull())
        return 0;
    const UINT id = m_nNextCustomIcon++;
    // SetCustomIcon accepts only ids already in the table, so an empty entry is made first. A null
    // image gives 0, the id that stands for no picture.
    m_customIcons[id] = QImage();
    SetCustomIcon(id, image);
    return id;
}

bool VUICommandBars::SetCustomIcon(UINT iconId, const QImage& image)
{
    const auto found = m_customIcons.find(iconId);
    if (found == m_customIcons.end() || image.isNull())
        return false;
    // One fixed format keeps stored and compared pictures alike. An oversized picture is fitted
    // into 16 by 16 with its proportions kept, so one twice as wide as high ends up 16 by 8.
    QImage kept = image.convertToFormat(QImage::Format_ARGB32);
    if (kept.width() > CommandBarsLayout::kLargestIcon || kept.height() > CommandBarsLayout::kLargestIcon)
        kept = kept.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    found->second = kept;
    // More than one button may carry the same picture id, so the search does not stop at the first
    // match.
    for (const auto& [barId, bar] : m_bars)
        if (const CXTPCommandBar* commandBar = GetCommandBar(*bar))
            for (int i = 0; i < commandBar->GetCount(); ++i)
                if (commandBar->GetAt(i)->GetCustomIconID() == iconId)
                    ShowOwnFace(*bar, *commandBar->GetAt(i));
    return true;
}

QImage VUICommandBars::GetCustomIcon(UINT iconId) const
{
    const auto found = m_customIcons.find(iconId);
    return found == m_customIcons.end() ? QImage() : found->second;
}

bool VUICommandBars::SetControlCaption(QToolBar& bar, int index, const QString& caption)
{
    CXTPControl* control = ControlOf(*this, bar, index);
    if (!control)
        return false;
    MarkCustomised(bar);
    // An empty caption gives the button back its command's own words, because ShowOwnFace takes
    // empty as "none set".
    control->SetCustomCaption(caption.left(qsizetype(CommandBarsLayout::kLongestCaption)));
    ShowOwnFace(bar, *control);
    return true;
}

bool VUICommandBars::SetControlIcon(QToolBar& bar, int index, UINT iconId)
{
    CXTPControl* control = ControlOf(*this, bar, index);
    // Zero takes the button's own picture away; any other id must already be in the picture table.
    if (!control || (iconId != 0 && !m_customIcons.count(iconId)))
        return false;
    MarkCustomised(bar);
    control->SetCustomIconID(iconId);
    ShowOwnFace(bar, *control);
    return true;
}

// Undoes style, caption and picture, but not the button's place or its group. Each part is touched
// only where it differs, so resetting a plain button does not mark the bar customised.
bool VUICommandBars::ResetControl(QToolBar& bar, int index)
{
    CXTPControl* control = ControlOf(*this, bar, index);
    if (!control)
        return false;
    if (control->GetStyle() != CXTPControl::kStyleDefault)
        SetControlStyle(bar, index, CXTPControl::kStyleDefault);
    if (!control->GetCustomCaption().isEmpty() || control->GetCustomIconID() != 0) {
        MarkCustomised(bar);
        control->SetCustomCaption(QString());
        control->SetCustomIconID(0);
        ShowOwnFace(bar, *control);
    }
    return true;
}

// The button's own picture comes first, then the command's icon at 16 by 16. No control, or no
// icon, gives a null image.
QImage VUICommandBars::ControlImage(const QToolBar& bar, int index) const
{
    const CXTPControl* control = ControlOf(*this, bar, index);
    if (!control)
        return QImage();
    if (control->GetCustomIconID() != 0)
        return GetCustomIcon(control->GetCustomIconID());
    const QIcon icon = CommandIcons::Icon(control->GetIconID());
    return icon.isNull() ? QImage() : icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

QString VUICommandBars::ControlCaption(const QToolBar& bar, int index) const
{
    const CXTPCommandBar* commandBar = GetCommandBar(bar);
    const CXTPControl* control = commandBar ? commandBar->GetAt(index) : nullptr;
    if (!control)
        return QString();
    // The order is the user's caption, then the short text on the bar's action, then the control's
    // caption when it has no action.
    if (!control->GetCustomCaption().isEmpty())
        return control->GetCustomCaption();
    const QAction* entry = commandBar->EntryOf(*control);
    return entry ? entry->iconText() : control->GetCaption();
}

// Brings the button in line with the caption and picture set on its control. There are three
// cases: a hosted drop-down button is written to directly, a button still on the shared action
// first gets an action of its own, and one that already has its own is just updated.
void VUICommandBars::ShowOwnFace(QToolBar& bar, CXTPControl& control)
{
    CXTPCommandBar* commandBar = GetCommandBar(bar);
    QAction* entry = commandBar ? commandBar->EntryOf(control) : nullptr;
    if (!entry)
        return;
    if (auto* hosted = qobject_cast<QWidgetAction*>(entry)) {
        // A menu's or drop-down's button shows the caption and picture
        // itself; a box or an edit shows neither.
        auto* button = qobject_cast<QToolButton*>(hosted->defaultWidget());
        if (!button || !dynamic_cast<CXTPControlPopup*>(&control))
            return;
        const QString own = control.GetCaption().isEmpty() ? CommandTip(control.GetIconID()) : control.GetCaption();
        button->setText(control.GetCustomCaption().isEmpty() ? own : control.GetCustomCaption());
        button->setIcon(control.GetCustomIconID() != 0
                            ? QIcon(QPixmap::fromImage(GetCustomIcon(control.GetCustomIconID())))
                            : CommandIcons::Icon(control.GetIconID()));
        return;
    }
    const UINT id = control.GetID();
    const auto shared = m_actions.find(id);
    QAction* face = entry;
    // Writing to the shared action would change the command in menus and on other bars as well.
    // With nothing of its own to show, the button stays on the shared one.
    if (shared != m_actions.end() && entry == shared->second) {
        if (control.GetCustomCaption().isEmpty() && control.GetCustomIconID() == 0)
            return;
        // The bar's own action for this button, in the shared one's place;
        // the idle update keeps its state as the control's.
        face = new QAction(&bar);
        // The id lets ButtonTooltip find the shared action and its keys. No shortcut is copied to
        // the face.
        face->setData(id);
        face->setObjectName(QStringLiteral("button-%1").arg(id));
        face->setText(entry->text());
        face->setStatusTip(entry->statusTip());
        face->setToolTip(entry->toolTip());
        // The state is copied so that the new button looks right before the next update runs.
        face->setCheckable(entry->isCheckable());
        face->setChecked(entry->isChecked());
        face->setEnabled(entry->isEnabled());
        QObject::connect(face, &QAction::triggered, this,
                         [this, command = control.GetCommandID()] { DispatchCommand(m_target, command); });
        // The old action is the anchor for the new one, so it can be removed only after the
        // insertion.
        bar.insertAction(entry, face);
        bar.removeAction(entry);
        commandBar->SetEntry(control, face);
        // ApplyButtonStyle reads the action from the control, so it has to be set first. The
        // insertion made a new QToolButton, which needs its style and minimum height set again.
        control.SetAction(face);
        ApplyButtonStyle(control, bar);
        KeepIconButtonHeight(bar, *face);
    }
    // A face of its own stays after a reset and simply shows the command's tip and icon again.
    face->setIconText(control.GetCustomCaption().isEmpty() ? face->toolTip() : control.GetCustomCaption());
    face->setIcon(control.GetCustomIconID() != 0 ? QIcon(QPixmap::fromImage(GetCustomIcon(control.GetCustomIconID())))
                                                 : CommandIcons::Icon(control.GetIconID()));
}

void VUICommandBars::AddCustomButtons(UINT barId, const QToolBar& bar, CommandBarsLayout& layout) const
{
    const CXTPCommandBar* commandBar = GetCommandBar(bar);
    for (int i = 0; commandBar && i < commandBar->GetCount(); ++i) {
        const CXTPControl* control = commandBar->GetAt(i);
        // The limit counts records of the whole layout, not of this bar, since the method is
        // called once for each bar with the same layout.
        if (layout.customButtons.size() >= CommandBarsLayout::kMostCustomButtons)
            return;
        // Only ids from 1 to 0xffff are recorded, and only buttons that have a caption or a
        // picture of their own.
        if (control->GetID() == 0 || control->GetID() > 0xffffu ||
            (control->GetCustomCaption().isEmpty() && control->GetCustomIconID() == 0))
            continue;
        // One record of a command to a bar, as the reader takes it.
        if (std::any_of(layout.customButtons.begin(), layout.customButtons.end(),
                        [&](const CommandBarsLayout::CustomButton& other) {
                            return other.barId == barId && other.command == control->GetID();
                        }))
            continue;
        layout.customButtons.push_back({barId, control->GetID(), control->GetCustomCaption(),
                                        GetCustomIcon(control->GetCustomIconID())});
    }
}

std::vector<UINT> VUICommandBars::GetButtons(const QToolBar& bar) const
{
    std::vector<UINT> ids;
    if (const CXTPCommandBar* commandBar = GetCommandBar(bar))
        for (int i = 0; i < commandBar->GetCount(); ++i)
            ids.push_back(commandBar->GetAt(i)->GetID());
    return ids;
}

// Zeros and repeats in the request are dropped. With the bar at {5, 9} and {7, 0, 5, 7} asked for,
// the wanted list is {7, 5}: 9 is removed, 7 is made at 0, and 5 already stands at 1.
bool VUICommandBars::SetButtonOrder(QToolBar& bar, const std::vector<UINT>& ids)
{
    if (!GetCommandBar(bar))
        return false;
    std::vector<UINT> wanted;
    for (const UINT id : ids)
        if (id != 0 && std::find(wanted.begin(), wanted.end(), id) == wanted.end())
            wanted.push_back(id);
    // Those not wanted go; the others stand in the order asked, the missing
    // ones made where they belong.
    std::vector<UINT> now = GetButtons(bar);
    // Runs backwards so that a removal does not shift the indexes still to be visited.
    for (int i = int(now.size()) - 1; i >= 0; --i)
        if (std::find(wanted.begin(), wanted.end(), now[std::size_t(i)]) == wanted.end())
            RemoveButton(bar, i);
    int at = 0;
    // The position advances only when a button was placed, so a refused id leaves no gap and the
    // next one takes its place.
    for (const UINT id : wanted)
        if (InsertButton(bar, at, id))
            ++at;
    return true;
}

// Works only for a program's bar whose first filling SetButtons recorded; user bars have no
// defaults and give false.
bool VUICommandBars::ResetBar(UINT barId)
{
    QToolBar* bar = IsUserBar(barId) ? nullptr : GetToolBar(barId);
    const auto defaults = m_defaultButtons.find(barId);
    if (!bar || defaults == m_defaultButtons.end())
        return false;
    // Faces are reset before the order, while the present buttons still stand at these indexes.
    // ResetControl does not add or remove controls, so the count holds.
    if (const CXTPCommandBar* commandBar = GetCommandBar(*bar))
        for (int i = 0; i < commandBar->GetCount(); ++i)
            ResetControl(*bar, i);
    const bool reset = SetPackedButtons(*bar, defaults->second);
    // The steps above mark the bar customised as they edit it, so the mark can be cleared only at
    // the end.
    m_customisedBars.erase(barId);
    return reset;
}

std::vector<UINT> VUICommandBars::GetPackedButtons(const QToolBar& bar) const
{
    // Each value packs id, style and group start into one number, so two fillings can be compared
    // as plain vectors. The first button is not flagged as starting a group.
    std::vector<UINT> packed;
    if (const CXTPCommandBar* commandBar = GetCommandBar(bar))
        for (int i = 0; i < commandBar->GetCount(); ++i) {
            const CXTPControl* control = commandBar->GetAt(i);
            packed.push_back(CommandBarsLayout::PackButton(control->GetID(), control->GetStyle(),
                                                           i > 0 && BeginsGroup(bar, i)));
        }
    return packed;
}

// Works in three steps: the right buttons in order, then stray separators removed, then each
// button's style and group start. Order comes first because the later steps look at neighbours.
bool VUICommandBars::SetPackedButtons(QToolBar& bar, const std::vector<UINT>& packed)
{
    std::vector<UINT> ids;
    for (const UINT button : packed)
        ids.push_back(CommandBarsLayout::ButtonId(button));
    if (!SetButtonOrder(bar, ids))
        return false;
    // Separators only where a group starts.
    const QList<QAction*> shown = bar.actions();
    // Walks a snapshot, so removals do not shift the indexes. With S for a separator, S A S S B S
    // becomes A S B: the first goes, of the pair the one followed by another goes, and so does the
    // last.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const bool beforeSeparatorOrEnd = i + 1 == shown.size() || shown[i + 1]->isSeparator();
        if (shown[i]->isSeparator() && (i == 0 || beforeSeparatorOrEnd)) {
            bar.removeAction(shown[i]);
            if (shown[i]->parent() == &bar)
                delete shown[i];
        }
    }
    // Not null here, as SetButtonOrder returns false for a bar that has no command bar.
    const CXTPCommandBar* commandBar = GetCommandBar(bar);
    for (int i = 0; i < commandBar->GetCount(); ++i) {
        const UINT id = commandBar->GetAt(i)->GetID();
        // Matched by id rather than position, because a refused or repeated id makes the bar
        // shorter than the packed list.
        const auto found = std::find_if(packed.begin(), packed.end(),
                                         [id](UINT button) { return CommandBarsLayout::ButtonId(button) == id; });
        if (found == packed.end())
            continue;
        if (commandBar->GetAt(i)->GetStyle() != CommandBarsLayout::ButtonStyle(*found))
            SetControlStyle(bar, i, CommandBarsLayout::ButtonStyle(*found));
        if (i > 0)
            SetBeginGroup(bar, i, CommandBarsLayout::ButtonBeginsGroup(*found));
    }
    return true;
}

// Takes the button off both sides of the bar. The entry has to be looked up through the control,
// so the control goes last. Separators beside it stay.
bool VUICommandBars::RemoveButton(QToolBar& bar, int index)
{
    CXTPCommandBar* commandBar = GetCommandBar(bar);
    CXTPControl* control = commandBar ? commandBar->GetAt(index) : nullptr;
    if (!control)
        return false;
    MarkCustomised(bar);
    if (QAction* entry = commandBar->EntryOf(*control)) {
        // A shared action is only taken off the bar and lives on for menus and other bars. One the
        // bar owns is deleted later, after handlers still running on it have returned.
        bar.removeAction(entry);
        // A window placed on the bar (a drop-down's button) goes with it.
        if (entry->parent() == &bar)
            entry->deleteLater();
    }
    commandBar->Remove(index);
    return true;
}

// Gives the index InsertButton expects, for a point in the bar's own coordinates. Hidden buttons
// and controls without a widget are passed over.
int VUICommandBars::DropIndexAt(const QToolBar& bar, const QPoint& at) const
{
    const CXTPCommandBar* commandBar = GetCommandBar(bar);
    if (!commandBar)
        return 0;
    const bool vertical = bar.orientation() == Qt::Vertical;
    for (int i = 0; i < commandBar->GetCount(); ++i) {
        QAction* entry = commandBar->EntryOf(*commandBar->GetAt(i));
        const QWidget* button = entry ? bar.widgetForAction(entry) : nullptr;
        if (!button || button->isHidden())
            continue;
        // A button covering x 10 to 33 has its centre at 21: a point at 20 drops before it, one at
        // 21 after it.
        const QRect place = button->geometry();
        // Before a button when the point is in its first half.
        if (vertical ? at.y() < place.center().y() : at.x() < place.center().x())
            return i;
    }
    return commandBar->GetCount();
}

bool VUICommandBars::SetUserBarTitle(UINT barId, const QString& title)
{
    QToolBar* bar = IsUserBar(barId) ? GetToolBar(barId) : nullptr;
    if (!bar || title.trimmed().isEmpty())
        return false;
    bar->setWindowTitle(title);
    return true;
}

void VUICommandBars::Float(QToolBar& bar, const QPoint& at)
{
    // The flags Qt gives a bar the user drags off: the window's layout
    // leaves out a bar that is a window, and its dock state stores it as
    // floating there.
    const bool shown = !bar.isHidden();
    // Both states are read before the calls below change them: setWindowFlags leaves a widget
    // hidden, and the new flags make the bar count as floating.
    const bool wasFloating = bar.isFloating();
    bar.hide();
    bar.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    bar.adjustSize();
    bar.move(at);
    if (shown)
        bar.show();
    // Setting the flags directly does not send this signal, so it is sent by hand, and only when
    // the bar was docked before.
    if (!wasFloating)
        emit bar.topLevelChanged(true);
}

// Appends to the bar and does not clear it first; a zero id adds a separator. Only the first
// filling of a program's bar is remembered as its default.
bool VUICommandBars::SetButtons(QToolBar& bar, const UINT* ids, int count)
{
    if (!ids || count <= 0)
        return false;
    // What the program first gives a bar is what Reset puts back.
    for (const auto& [id, own] : m_bars)
        if (own == &bar && !IsUserBar(id) && !m_defaultButtons.count(id)) {
            // {5, 0, 7} is stored as 5 plain and 7 starting a group. A leading zero starts no
            // group, as nothing has been packed before it.
            std::vector<UINT> packed;
            for (int i = 0; i < count; ++i)
                if (ids[i] != 0)
                    packed.push_back(
                        CommandBarsLayout::PackButton(ids[i], 0, !packed.empty() && i > 0 && ids[i - 1] == 0));
            m_defaultButtons.emplace(id, std::move(packed));
        }
    // May be null for a bar not made by Add. MakeBarControl then returns null too, so the hosted
    // branch below can use the pointer unchecked, while plain buttons are added without a control.
    CXTPCommandBar* commandBar = GetCommandBar(bar);
    for (int i = 0; i < count; ++i) {
        if (ids[i] == 0) {
            bar.addSeparator();
            continue;
        }
        std::unique_ptr<CXTPControl> made = MakeBarControl(ids[i], commandBar);
        // A control with a window of its own (an edit, a list) stands on the
        // bar as that window; the others are their command's button.
        if (QWidget* window = made ? made->CreateWidget(&bar) : nullptr) {
            QAction* entry = bar.addWidget(window);
            DressHostedControl(*entry, *window, ids[i]);
            // The command bar takes ownership of the control here, so from now on it is reached
            // through the returned reference.
            CXTPControl& control = commandBar->Add(std::move(made), entry);
            control.SetAction(entry);
            ControlMade(control, bar);
            continue;
        }
        QAction* action = GetAction(ids[i]);
        bar.addAction(action);
        // The button shows the short prompt, the menu its own text.
        action->setIconText(action->toolTip());
        if (!commandBar)
            continue;
        CXTPControl& control = made ? commandBar->Add(std::move(made), action) : commandBar->Add<CXTPControl>(ids[i], action);
        control.SetAction(action);
        ApplyButtonStyle(control, bar);
        KeepIconButtonHeight(bar, *action);
        ControlMade(control, bar);
    }
    return true;
}

void VUICommandBars::KeepIconButtonHeight(QToolBar& bar, QAction& action)
{
    // A button showing only its words is lower than one with an icon: the
    // bar, and the window below it, would change height with its buttons.
    auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(&action));
    if (!button)
        return;
    // Measures what the current style would give an icon-only button of this bar and uses that as
    // the minimum height. The action must already be on the bar, or there is no button to measure.
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.iconSize = bar.iconSize();
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    option.subControls = QStyle::SC_ToolButton;
    const QSize size = button->style()->sizeFromContents(QStyle::CT_ToolButton, &option, bar.iconSize(), button);
    button->setMinimumHeight(size.height());
}

std::unique_ptr<CXTPControl> VUICommandBars::MakeBarControl(UINT id, CXTPCommandBar* commandBar) const
{
    // Null means "use an ordinary button": there is no command bar, no factory is set, or the
    // factory made nothing for this id.
    std::unique_ptr<CXTPControl> made = commandBar && m_makeBarControl ? m_makeBarControl(id, *commandBar) : nullptr;
    if (made && made->GetCaption().isEmpty())
        made->SetCaption(CommandTip(id));
    return made;
}

void VUICommandBars::DressHostedControl(QAction& entry, QWidget& window, UINT id) const
{
    entry.setData(id);
    entry.setText(CommandTip(id));
    entry.setToolTip(CommandTip(id));
    entry.setIcon(CommandIcons::Icon(id));
    // eventFilter answers tooltips only for tool buttons with a default action, so the hosted
    // window carries the tip itself.
    window.setToolTip(CommandTip(id));
}

// Makes the control and its action but does not place the action on the bar; that is left to the
// caller. When the control has no window, it is destroyed on return and the result is null.
QAction* VUICommandBars::MakeHostedControl(QToolBar& bar, UINT id)
{
    CXTPCommandBar* commandBar = GetCommandBar(bar);
    std::unique_ptr<CXTPControl> made = MakeBarControl(id, commandBar);
    QWidget* window = made ? made->CreateWidget(&bar) : nullptr;
    if (!window)
        return nullptr;
    // Clearing the bar deletes the window; the action goes after it.
    auto* entry = new QWidgetAction(&bar);
    entry->setDefaultWidget(window);
    // The bar's clearing does not delete the action, so the end of its window does, and no unused
    // action is left on the bar object.
    QObject::connect(window, &QObject::destroyed, entry, &QObject::deleteLater);
    DressHostedControl(*entry, *window, id);
    // A fresh bar replaces the control its last filling made.
    commandBar->Replace(std::move(made), entry);
    // Ownership went to the command bar in the line above, so the control is fetched back through
    // its entry.
    CXTPControl& control = *commandBar->FindControl(*entry);
    control.SetAction(entry);
    ControlMade(control, bar);
    return entry;
}

void VUICommandBars::ApplyButtonStyle(const CXTPControl& control, QToolBar& bar) const
{
    // Needs SetAction to have been called; without an action nothing changes.
    if (QAction* action = control.GetAction())
        SetButtonStyle(bar, *action, control.GetStyle());
}

void VUICommandBars::SetButtonStyle(QToolBar& bar, QAction& action, int style)
{
    if (auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(&action)))
        SetButtonStyle(*button, style);
}

void VUICommandBars::SetButtonStyle(QToolButton& button, int style)
{
    switch (style) {
    case CXTPControl::kStyleCaption:
        button.setToolButtonStyle(Qt::ToolButtonTextOnly);
        break;
    case CXTPControl::kStyleIcon:
        button.setToolButtonStyle(Qt::ToolButtonIconOnly);
        break;
    case CXTPControl::kStyleIconAndCaption:
        button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        break;
    // The default style leaves the button as it is. SetControlStyle therefore puts the bar's style
    // back itself.
    default:
        break;
    }
}

void VUICommandBars::ControlMade(CXTPControl& control, QToolBar& bar)
{
    // The creation callback runs first, so the hidden test sees the control as that callback left
    // it.
    if (m_onControlCreated)
        m_onControlCreated(control, true);
    if (m_isControlHidden && m_isControlHidden(control))
        control.SetHidden(true);
    (void)bar;
}

// Turns a button already on the bar into a split button with a popup, in the same place. Null,
// with the bar unchanged, when the button or the items are lacking. The returned pointer is not
// owned by the caller.
CXTPControlPopup* VUICommandBars::SetDropDown(QToolBar& bar, UINT id, const UINT* items, int count, DWORD userFlags)
{
    CXTPCommandBar* commandBar = GetCommandBar(bar);
    CXTPControl* button = commandBar ? commandBar->FindControl(id) : nullptr;
    if (!button || !items || count <= 0)
        return nullptr;
    QAction* old = nullptr;
    for (QAction* entry : bar.actions())
        if (commandBar->FindControl(*entry) == button)
            old = entry;
    if (!old)
        return nullptr;
    auto [toolButton, popup] = MakeDropDown(bar, *commandBar, id, items, count, userFlags);
    // Moving the unique_ptr hands over ownership but not the object, so this reference stays good
    // after Replace has taken the popup.
    CXTPControlPopup& dropDown = *popup;
    // The old entry marks the place, so the new button goes in before the old one is removed.
    QAction* entry = bar.insertWidget(old, toolButton);
    bar.removeAction(old);
    commandBar->Replace(std::move(popup), entry);
    dropDown.RedrawParent();
    return &dropDown;
}

// Like SetDropDown, but for a bar that has no such button yet: it returns an action for the caller
// to place and gives the button the style asked for.
QAction* VUICommandBars::MakeHostedDropDown(QToolBar& bar, UINT id, const UINT* items, int count, DWORD userFlags,
                                            int style)
{
    CXTPCommandBar* commandBar = GetCommandBar(bar);
    if (!commandBar || !items || count <= 0)
        return nullptr;
    auto [toolButton, popup] = MakeDropDown(bar, *commandBar, id, items, count, userFlags);
    CXTPControlPopup& dropDown = *popup;
    SetButtonStyle(*toolButton, style);
    // Clearing the bar deletes the button; the action goes after it.
    auto* entry = new QWidgetAction(&bar);
    entry->setDefaultWidget(toolButton);
    QObject::connect(toolButton, &QObject::destroyed, entry, &QObject::deleteLater);
    entry->setData(id);
    entry->setText(CommandTip(id));
    entry->setToolTip(CommandTip(id));
    entry->setIcon(CommandIcons::Icon(id));
    // A fresh bar replaces the control its last filling made.
    commandBar->Replace(std::move(popup), entry);
    dropDown.RedrawParent();
    ControlMade(dropDown, bar);
    return entry;
}

// Builds the button, its face action, its menu and the popup control together. The button belongs
// to the bar, but the popup is the caller's to hand to the command bar, and it must live as long
// as the button because the connections below refer to it.
std::pair<QToolButton*, std::unique_ptr<CXTPControlPopup>>
VUICommandBars::MakeDropDown(QToolBar& bar, CXTPCommandBar& commandBar, UINT id, const UINT* items, int count,
                             DWORD userFlags)
{
    auto* toolButton = new QToolButton(&bar);
    toolButton->setPopupMode(QToolButton::MenuButtonPopup);
    toolButton->setToolButtonStyle(bar.toolButtonStyle());
    toolButton->setObjectName(QStringLiteral("dropdown-%1").arg(id));
    // The face has an action of its own: the menu's item of the same id
    // keeps its own state.
    auto* face = new QAction(toolButton);
    face->setData(id);
    face->setObjectName(QStringLiteral("face-%1").arg(id));
    const auto [status, tip] = PromptAndTip(id);
    face->setText(tip);
    face->setStatusTip(status);
    face->setIcon(CommandIcons::Icon(id));
    auto* menu = new QMenu(toolButton);
    toolButton->setMenu(menu);
    // Else the button would stay drawn raised beside the current tool's.
    QObject::connect(menu, &QMenu::aboutToHide, toolButton, [toolButton] { ForgetPointerUnlessOver(*toolButton); });

    auto popup = std::make_unique<CXTPControlPopup>(id, &commandBar);
    CXTPControlPopup& dropDown = *popup;
    dropDown.SetAction(face);
    dropDown.SetButton(toolButton);
    dropDown.SetUserFlags(userFlags);
    // The face runs the command and the arrow opens the popup.
    dropDown.SetType(CXTPControl::kTypeSplitButtonPopup);
    // The popup's command bar is created on the same QMenu, so its controls and the menu's actions
    // are filled together.
    FillPopupBar(*menu, dropDown.CreateCommandBar(menu), items, count);
    // The button stays enabled so that its popup opens; a disabled face
    // only ignores the click.
    QObject::connect(toolButton, &QToolButton::clicked, face, &QAction::trigger);
    // Sent through Execute, unlike a shared action, so the target also hears which control was
    // used.
    QObject::connect(face, &QAction::triggered, this, [this, &dropDown] { Execute(m_target, dropDown); });
    QObject::connect(face, &QAction::changed, toolButton, [face, toolButton] {
        toolButton->setCheckable(face->isCheckable());
        toolButton->setChecked(face->isChecked());
    });
    return {toolButton, std::move(popup)};
}

// Fills a popup's menu and its command bar side by side. Zeros become separators, and the other
// items get a control each, from the factory when it makes one, else a plain CXTPControl.
void VUICommandBars::FillPopupBar(QMenu& menu, CXTPCommandBar& popupBar, const UINT* items, int count)
{
    popupBar.SetExecuteHandler([this](CXTPControl& control) { Execute(m_target, control); });
    popupBar.SetNotifyHandler(
        [this](CXTPControl& control, int code) { return NotifyTarget(m_target, control, code); });
    for (int i = 0; i < count; ++i) {
        if (items[i] == 0) {
            menu.addSeparator();
            continue;
        }
        std::unique_ptr<CXTPControl> made = m_makeControl ? m_makeControl(items[i], popupBar) : nullptr;
        // An item with a window of its own (the undo list) shows it in the
        // popup.
        if (QWidget* window = made ? made->CreateWidget(&menu) : nullptr) {
            auto* entry = new QWidgetAction(&menu);
            entry->setDefaultWidget(window);
            entry->setData(items[i]);
            entry->setText(CommandTip(items[i]));
            entry->setToolTip(CommandTip(items[i]));
            entry->setIcon(CommandIcons::Icon(items[i]));
            menu.addAction(entry);
            CXTPControl& control = popupBar.Add(std::move(made), entry);
            control.SetAction(entry);
            continue;
        }
        // A new action for this popup, not the shared one from GetAction, so its text and state do
        // not spill over into menus and bars.
        QAction* item = menu.addAction(CommandTip(items[i]));
        item->setData(items[i]);
        item->setObjectName(QStringLiteral("item-%1").arg(items[i]));
        item->setToolTip(CommandTip(items[i]));
        item->setIcon(CommandIcons::Icon(items[i]));
        CXTPControl& control =
            made ? popupBar.Add(std::move(made), item) : popupBar.Add<CXTPControl>(items[i], item);
        control.SetAction(item);
        // The lambda holds a reference into popupBar, so a control must not be removed while its
        // menu item can still be triggered.
        QObject::connect(item, &QAction::triggered, this, [this, &control] { Execute(m_target, control); });
    }
    QObject::connect(&menu, &QMenu::aboutToShow, this, [this, &menu, &popupBar] {
        popupBar.CalcDynamicSize();
        popupBar.OnPopupShowing();
        // The action list is read only after the two calls above, so items they add or take away
        // are updated correctly before the menu appears.
        UpdateControls(menu.actions(), &popupBar);
    });
}

// Replaces a command in the menu bar by a submenu of the same text and icon. SetMenu must have
// placed the command first; otherwise no parent menu is found and the result is null.
CXTPControlPopup* VUICommandBars::SetMenuDropDown(UINT id, const UINT* items, int count)
{
    const auto found = m_actions.find(id);
    if (found == m_actions.end() || !items || count <= 0)
        return nullptr;
    QAction* old = found->second;
    QMenu* parent = nullptr;
    // When more than one menu holds the command, the last one found is changed.
    for (QMenu* menu : m_frame.menuBar()->findChildren<QMenu*>())
        if (menu->actions().contains(old))
            parent = menu;
    if (!parent)
        return nullptr;
    auto* sub = new QMenu(old->text(), parent);
    sub->setObjectName(QStringLiteral("submenu-%1").arg(id));
    // The item keeps its command's icon when it opens the popup instead.
    sub->setIcon(old->icon());
    // Insertion before removal keeps the place. The shared action is only taken out of this menu
    // and stays in m_actions for other uses.
    parent->insertMenu(old, sub);
    parent->removeAction(old);
    auto popup = std::make_unique<CXTPControlPopup>(id);
    popup->SetAction(sub->menuAction());
    FillPopupBar(*sub, popup->CreateCommandBar(sub), items, count);
    // No command bar owns this popup, so it is kept here. The pointer returned refers to the popup
    // itself and stays good when the list grows.
    m_menuPopups.push_back(std::move(popup));
    return m_menuPopups.back().get();
}

CXTPCommandBar* VUICommandBars::GetCommandBar(const QToolBar& bar) const
{
    // Null for a bar not made by Add or already removed; many methods here use that as their test
    // for an unknown bar.
    const auto found = m_commandBars.find(&bar);
    return found == m_commandBars.end() ? nullptr : found->second.get();
}

QToolBar* VUICommandBars::GetToolBar(UINT barId) const
{
    const auto it = m_bars.find(barId);
    return it == m_bars.end() ? nullptr : it->second;
}

void VUICommandBars::DockRightOf(QToolBar& bar, QToolBar& neighbour)
{
    // The bar goes to the end of the neighbour's area, so it comes right after the neighbour when
    // that is the last one there.
    const Qt::ToolBarArea area = m_frame.toolBarArea(&neighbour);
    m_frame.addToolBar(area, &bar);
}

// With a command bar, its controls are updated as controls; with null, each entry counts as a
// plain action and is asked about by its command id. Submenus are left out because they are
// updated when they open themselves.
void VUICommandBars::UpdateControls(const QList<QAction*>& entries, const CXTPCommandBar* commandBar)
{
    for (QAction* action : entries) {
        if (action->isSeparator() || action->menu())
            continue;
        // A bar's own controls are updated as controls (execute ids); what
        // a tool added to its bar is a plain action.
        if (CXTPControl* control = commandBar ? commandBar->FindControl(*action) : nullptr) {
            // A menu runs no command of its own to ask about.
            if (IsMenuControl(control->GetCommandID()))
                continue;
            CXTPControlCmdUI ui(*control);
            ui.DoUpdate(&m_target, true);
        } else if (CActionCmdUI::CommandIdOf(*action) != 0) {
            CActionCmdUI ui(*action);
            ui.DoUpdate(&m_target, true);
        }
    }
}

void VUICommandBars::UpdateCommandUI()
{
    // Hidden bars are skipped, and one shown later catches up on the next call.
    for (const auto& [barId, bar] : m_bars)
        if (bar->isVisible())
            UpdateControls(bar->actions(), GetCommandBar(*bar));
    // A shortcut runs its menu item's action, so that action follows the
    // state while its menu is closed: Ctrl+Y works once there is something
    // to redo, whatever the Edit menu showed when it last opened.
    QList<QAction*> shortcuts;
    for (const auto& [id, action] : m_actions)
        if (!action->shortcut().isEmpty())
            shortcuts << action;
    UpdateControls(shortcuts, nullptr);
}

void VUICommandBars::UpdateMenu(QMenu& menu)
{
    UpdateControls(menu.actions(), nullptr);
}

// The site is not owned. Whoever set it must pass null before it is destroyed, as only removing a
// user bar drops the entry by itself.
void VUICommandBars::SetToolBarSite(QToolBar& bar, ContextToolbarSite* site)
{
    if (site)
        m_sites[&bar] = site;
    else
        m_sites.erase(&bar);
}

ContextToolbarSite* VUICommandBars::GetToolBarSite(const QToolBar& bar) const
{
    const auto found = m_sites.find(&bar);
    return found == m_sites.end() ? nullptr : found->second;
}

QString VUICommandBars::LayoutFile(const CString& profile)
{
    const QString name = ReplaceVersionPlaceholders(profile).ToQString();
    // The profile has to be one plain file name. An empty result tells SaveCommandBars and
    // LoadCommandBars to give up before opening a file.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return VCAppUserFile::GetUserFolderName().ToQString() + QStringLiteral("/") + name + QStringLiteral(".toolbars");
}

CommandBarsLayout VUICommandBars::GetLayout() const
{
    CommandBarsLayout layout;
    for (const auto& [id, bar] : m_bars) {
        CommandBarsLayout::Bar record;
        record.id = id;
        // isHidden() rather than isVisible(): a bar in a window that is not on screen is still
        // stored as shown.
        record.visible = !bar->isHidden();
        record.floating = bar->isFloating();
        record.area = int(m_frame.toolBarArea(bar));
        if (record.floating)
            record.position = bar->pos();
        layout.bars.push_back(record);
        if (IsUserBar(id)) {
            // Only what the store takes back is written.
            std::vector<UINT> buttons = GetPackedButtons(*bar);
            // Taking the smaller size only cuts a list that is too long; a plain resize to the
            // limit would pad a short one with zeros.
            buttons.resize(std::min(buttons.size(), CommandBarsLayout::kMostButtons));
            layout.userBars.push_back({id, bar->windowTitle().left(qsizetype(CommandBarsLayout::kLongestTitle)),
                                       std::move(buttons)});
        } else if (const auto defaults = m_defaultButtons.find(id);
                   defaults != m_defaultButtons.end() && m_customisedBars.count(id)) {
            // The mark says only that the bar was edited. One edited back to its default filling
            // compares equal and is not stored.
            if (std::vector<UINT> now = GetPackedButtons(*bar); now != defaults->second) {
                now.resize(std::min(now.size(), CommandBarsLayout::kMostButtons));
                layout.changedBars.push_back({id, std::move(now)});
            }
        }
        AddCustomButtons(id, *bar, layout);
        // The menu limit is for the whole layout, so it is tested on each step and may end the
        // search partway through a bar.
        if (const CXTPCommandBar* commandBar = GetCommandBar(*bar))
            for (int i = 0; i < commandBar->GetCount() && layout.menus.size() < CommandBarsLayout::kMostMenus; ++i)
                if (std::vector<UINT> items = GetMenuItems(*bar, i); !items.empty())
                    layout.menus.push_back({id, commandBar->GetAt(i)->GetID(), std::move(items)});
    }
    layout.windowState =
        CommandBarsLayout::WithoutDockWidgets(m_frame.saveState(CommandBarsLayout::kWindowStateVersion));
    return layout;
}

// The order matters: bars first, then their buttons, then menus, captions and pictures, which need
// the buttons in place, then the window's dock state, and visibility last. Stored bars that cannot
// be found or made are skipped.
void VUICommandBars::ApplyLayout(const CommandBarsLayout& layout)
{
    // The window's dock state puts bars where they were, floating ones too;
    // when Qt cannot read it our own record still gives each bar its side
    // and visibility. The user's bars are made first, so that it finds them.
    for (const CommandBarsLayout::UserBar& user : layout.userBars) {
        // A user bar that already exists under the stored id is reused and only gets the stored
        // title and buttons.
        QToolBar* bar = GetToolBar(user.id);
        if (!bar)
            bar = AddUserBar(user.id, user.title);
        if (!bar)
            continue;
        bar->setWindowTitle(user.title);
        SetPackedButtons(*bar, user.buttons);
    }
    // A record here that carries a user bar's id is ignored, since those bars were filled above.
    for (const CommandBarsLayout::ChangedBar& changed : layout.changedBars)
        if (QToolBar* bar = IsUserBar(changed.id) ? nullptr : GetToolBar(changed.id))
            SetPackedButtons(*bar, changed.buttons);
    // The user's menus hold the commands stored with them, no others.
    for (const auto& [id, bar] : m_bars)
        if (const CXTPCommandBar* commandBar = GetCommandBar(*bar))
            for (int i = 0; i < commandBar->GetCount(); ++i) {
                const UINT menu = commandBar->GetAt(i)->GetID();
                if (!IsUserMenu(menu))
                    continue;
                // A named copy: a structured binding cannot be captured everywhere yet.
                const auto barId = id;
                const auto stored = std::find_if(layout.menus.begin(), layout.menus.end(),
                                                 [&](const CommandBarsLayout::MenuItems& items) {
                                                     return items.barId == barId && items.menu == menu;
                                                 });
                // A menu with no stored record gets an empty list, which clears what it held
                // before.
                SetMenuItems(*bar, i, stored == layout.menus.end() ? std::vector<UINT>() : stored->items);
            }
    // Captions and pictures of the buttons' own, on the buttons now there.
    for (const auto& [id, bar] : m_bars)
        if (CXTPCommandBar* commandBar = GetCommandBar(*bar))
            for (int i = 0; i < commandBar->GetCount(); ++i) {
                CXTPControl* control = commandBar->GetAt(i);
                const auto barId = id;
                const auto custom = std::find_if(layout.customButtons.begin(), layout.customButtons.end(),
                                                 [&](const CommandBarsLayout::CustomButton& button) {
                                                     return button.barId == barId && button.command == control->GetID();
                                                 });
                if (custom == layout.customButtons.end()) {
                    // A button without a record loses the face it had, but one that was plain is
                    // not redrawn.
                    if (!control->GetCustomCaption().isEmpty() || control->GetCustomIconID() != 0) {
                        control->SetCustomCaption(QString());
                        control->SetCustomIconID(0);
                        ShowOwnFace(*bar, *control);
                    }
                    continue;
                }
                control->SetCustomCaption(custom->caption);
                // A record with only a caption has a null image; AddCustomIcon returns 0 for it,
                // and the command's icon stays. Other records get a new id on each load, which
                // leaves the earlier pictures unused.
                control->SetCustomIconID(AddCustomIcon(custom->icon));
                ShowOwnFace(*bar, *control);
            }
    // Pictures no button shows any more go.
    std::erase_if(m_customIcons, [this](const auto& icon) {
        for (const auto& [id, bar] : m_bars)
            if (const CXTPCommandBar* commandBar = GetCommandBar(*bar))
                for (int i = 0; i < commandBar->GetCount(); ++i)
                    if (commandBar->GetAt(i)->GetCustomIconID() == icon.first)
                        return false;
        return true;
    });
    // An empty state is not offered to Qt and counts as not restored, so the loop below docks the
    // bars by their own records.
    const bool restored = !layout.windowState.isEmpty() &&
                          m_frame.restoreState(layout.windowState, CommandBarsLayout::kWindowStateVersion);
    for (const CommandBarsLayout::Bar& record : layout.bars) {
        QToolBar* bar = GetToolBar(record.id);
        if (!bar)
            continue;
        if (!restored && !record.floating) {
            // The area is a bare number from the store, so it is compared with the four real sides
            // first; any other value leaves the bar where it is.
            const auto area = Qt::ToolBarArea(record.area);
            if (area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea || area == Qt::TopToolBarArea ||
                area == Qt::BottomToolBarArea) {
                bar->setOrientation(area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea ? Qt::Vertical
                                                                                                : Qt::Horizontal);
                m_frame.addToolBar(area, bar);
            }
        }
        // Applied even after a successful restore, so the record's own flag decides whether the
        // bar shows.
        bar->setVisible(record.visible);
    }
}

bool VUICommandBars::SaveCommandBars(const CString& profile) const
{
    const QString path = LayoutFile(profile);
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failed or
    // short write leaves the previous layout in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = GetLayout().ToBytes();
    return file.write(bytes) == bytes.size() && file.commit();
}

bool VUICommandBars::LoadCommandBars(const CString& profile)
{
    const QString path = LayoutFile(profile);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    CommandBarsLayout layout;
    // Reading one byte past the limit makes an oversized file longer than the largest valid one
    // instead of silently cutting it to fit. Parsing goes into a local layout, so a rejected file
    // changes no bar.
    if (!CommandBarsLayout::FromBytes(file.read(qint64(CommandBarsLayout::kMostStoreBytes) + 1), layout))
        return false;
    ApplyLayout(layout);
    return true;
}
