/*
 * Keeps a bar's controls in order and ties them to the actions of the widget that shows the bar.
 * m_controls owns the controls, while m_entries points at them by raw address, so a control's
 * entries must go before the control does. Controls come in ready-made, or through InsertButton,
 * which makes their actions itself and sends clicks on them to the execute handler.
 */
#include "platform/ui/commandbars/CXTPCommandBar.h"

#include <QAction>
#include <QWidget>

#include <algorithm>

#include "platform/ui/commandbars/CXTPControl.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/commandbars/VUICommandBars.h"

CXTPCommandBar::CXTPCommandBar(Type type, QWidget* widget) : m_type(type), m_pWidget(widget) {}

CXTPCommandBar::~CXTPCommandBar()
{
    // The widget may have died first and taken its child actions along; the QPointers are then
    // null and deleting null does nothing. The controls are still alive here, as members go after
    // this body.
    for (auto& [control, actions] : m_madeActions)
        for (QPointer<QAction>& action : actions)
            delete action.data();
}

void CXTPCommandBar::Append(std::unique_ptr<CXTPControl> control, QAction* entry)
{
    if (entry)
        m_entries[entry] = control.get();
    m_controls.push_back(std::move(control));
}

CXTPControl& CXTPCommandBar::Add(std::unique_ptr<CXTPControl> control, QAction* entry)
{
    CXTPControl& added = *control;
    Append(std::move(control), entry);
    return added;
}

CXTPControl& CXTPCommandBar::Insert(int index, std::unique_ptr<CXTPControl> control, QAction* entry)
{
    CXTPControl& added = *control;
    if (entry)
        m_entries[entry] = control.get();
    // An index outside 0 to the count appends: with 3 controls, both -1 and 7 give 3. InsertButton
    // differs, taking -1 as 0.
    const int at = index < 0 || index > GetCount() ? GetCount() : index;
    m_controls.insert(m_controls.begin() + at, std::move(control));
    return added;
}

void CXTPCommandBar::Replace(std::unique_ptr<CXTPControl> control, QAction* entry)
{
    const UINT id = control->GetID();
    const auto old = std::find_if(m_controls.begin(), m_controls.end(),
                                  [id](const std::unique_ptr<CXTPControl>& c) { return c->GetID() == id; });
    if (old == m_controls.end()) {
        Append(std::move(control), entry);
        return;
    }
    // The old control's entries are found by its address, so they go while old still holds it; the
    // assignment at the end destroys it.
    std::erase_if(m_entries, [&old](const auto& e) { return e.second == old->get(); });
    if (entry)
        m_entries[entry] = control.get();
    *old = std::move(control);
}

CXTPControl* CXTPCommandBar::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_controls[static_cast<std::size_t>(index)].get();
}

CXTPControl* CXTPCommandBar::FindControl(UINT id) const
{
    for (const auto& control : m_controls)
        if (control->GetID() == id)
            return control.get();
    return nullptr;
}

CXTPControl* CXTPCommandBar::FindControl(const QAction& entry) const
{
    const auto found = m_entries.find(&entry);
    return found == m_entries.end() ? nullptr : found->second;
}

int CXTPCommandBar::IndexOf(const CXTPControl& control) const
{
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if (m_controls[i].get() == &control)
            return static_cast<int>(i);
    return -1;
}

QAction* CXTPCommandBar::EntryOf(const CXTPControl& control) const
{
    for (const auto& [entry, placed] : m_entries)
        if (placed == &control)
            return const_cast<QAction*>(entry);
    return control.GetAction();
}

void CXTPCommandBar::SetEntry(const CXTPControl& control, QAction* entry)
{
    std::erase_if(m_entries, [&control](const auto& e) { return e.second == &control; });
    // The walk finds a non-const pointer for the map and ignores a control that is not on this
    // bar. A null entry only unlinks the control.
    for (const auto& placed : m_controls)
        if (placed.get() == &control && entry)
            m_entries[entry] = placed.get();
}

CXTPControl& CXTPCommandBar::InsertButton(int index, UINT id, const QString& caption, bool beginGroup)
{
    index = std::clamp(index, 0, GetCount());
    QWidget* widget = GetWidget();
    // The widget's action of the first control from the index on that has
    // one: the new actions go before it.
    QAction* before = nullptr;
    // Controls without an action are passed over: inserting at 1 when control 1 has none but
    // control 2 has one uses that of control 2. If none is found, before stays null and
    // insertAction appends.
    for (int i = index; i < GetCount() && !before; ++i)
        before = EntryOf(*m_controls[static_cast<std::size_t>(i)]);

    auto control = std::make_unique<CXTPControl>(id, this);
    CXTPControl& added = *control;
    std::vector<QPointer<QAction>>& made = m_madeActions[&added];
    if (beginGroup) {
        auto* separator = new QAction(widget);
        separator->setSeparator(true);
        if (widget)
            widget->insertAction(before, separator);
        made.emplace_back(separator);
    }
    auto* action = new QAction(caption, widget);
    action->setData(id);
    action->setObjectName(QStringLiteral("item-%1").arg(id));
    action->setStatusTip(VUICommandBars::CommandPrompt(id));
    action->setIcon(CommandIcons::Icon(id));
    if (widget)
        widget->insertAction(before, action);
    made.emplace_back(action);
    added.SetAction(action);
    // The reference is to the control on the heap, so moving its unique_ptr into m_controls below
    // does not disturb it. The handler is looked up at each click and may be set later.
    QObject::connect(action, &QAction::triggered, action, [this, &added] {
        if (m_onExecute)
            m_onExecute(added);
    });
    m_entries[action] = &added;
    m_controls.insert(m_controls.begin() + index, std::move(control));
    return added;
}

void CXTPCommandBar::Remove(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    const auto at = m_controls.begin() + index;
    const CXTPControl* control = at->get();
    // The address is the key for cleaning both maps and dangles once the control is erased, so
    // that erase comes last.
    std::erase_if(m_entries, [control](const auto& e) { return e.second == control; });
    if (const auto made = m_madeActions.find(control); made != m_madeActions.end()) {
        for (QPointer<QAction>& action : made->second)
            delete action.data();
        m_madeActions.erase(made);
    }
    m_controls.erase(at);
}

void CXTPCommandBar::Move(int from, int to)
{
    if (from < 0 || from >= GetCount() || to < 0 || to >= GetCount() || from == to)
        return;
    const auto first = m_controls.begin();
    // From A B C D, moving 0 to 2 rotates the first three to B C A D; moving 2 to 0 gives C A B D.
    // The maps go by address and need no change.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}

void CXTPCommandBar::CalcDynamicSize()
{
    // By index: a control may add or remove the controls after it.
    for (int i = 0; i < GetCount(); ++i)
        m_controls[static_cast<std::size_t>(i)]->OnCalcDynamicSize();
}

void CXTPCommandBar::OnPopupShowing()
{
    // The count is read anew each round, so controls added behind the current one hear of the
    // opening too.
    for (int i = 0; i < GetCount(); ++i)
        m_controls[static_cast<std::size_t>(i)]->OnPopupShowing();
}
