/*
 * Owns a bar's controls in the order they were added and maps menu or toolbar actions to them. The
 * map holds plain pointers into the owned list, so both must change together. Lookups answer null
 * when nothing matches.
 */
#include "platform/ui/CXTPCommandBar.h"

#include <QWidget>

#include <algorithm>

#include "platform/ui/CXTPControl.h"

CXTPCommandBar::CXTPCommandBar(Type type, QWidget* widget) : m_type(type), m_pWidget(widget) {}

CXTPCommandBar::~CXTPCommandBar() = default;

void CXTPCommandBar::Append(std::unique_ptr<CXTPControl> control, QAction* entry)
{
    if (entry)
        m_entries[entry] = control.get();
    m_controls.push_back(std::move(control));
}

// Keeps the old control's place on the bar; an id not yet present is appended instead. With
// duplicate ids only the first is replaced.
void CXTPCommandBar::Replace(std::unique_ptr<CXTPControl> control, QAction* entry)
{
    const UINT id = control->GetID();
    const auto old = std::find_if(m_controls.begin(), m_controls.end(),
                                  [id](const std::unique_ptr<CXTPControl>& c) { return c->GetID() == id; });
    if (old == m_controls.end()) {
        Append(std::move(control), entry);
        return;
    }
    // Must come before the assignment below, which destroys the old control these entries point
    // to.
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
