/*
 * Maps names to a menu resource id and popup index, and builds a fresh QMenu from that pair on
 * request. Only the pairs are stored; the bars passed in supply the commands.
 */
#include "platform/ui/commandbars/VUIMenuMgr.h"

#include <QMenu>

#include "platform/ui/commandbars/VUICommandBars.h"

VUIMenuMgr* VUIMenuMgr::Instance()
{
    static VUIMenuMgr manager;
    return &manager;
}

void VUIMenuMgr::RegisterDefaultMenu(const CString& name, UINT menuId, int popupIndex)
{
    // Registering a name again replaces its earlier source.
    m_menus[name.ToQString()] = Source{menuId, popupIndex};
}

bool VUIMenuMgr::IsRegistered(const CString& name) const
{
    return m_menus.count(name.ToQString()) != 0;
}

bool VUIMenuMgr::GetDefaultMenuSource(const CString& name, UINT& menuId, int& popupIndex) const
{
    const auto it = m_menus.find(name.ToQString());
    if (it == m_menus.end())
        return false;
    // The outputs are written only for a known name; otherwise they keep the caller's values.
    menuId = it->second.m_nMenuId;
    popupIndex = it->second.m_nPopup;
    return true;
}

bool VUIMenuMgr::OnIdle(long /*count*/)
{
    return false;
}

void VUIMenuMgr::Clear()
{
    m_menus.clear();
}

QMenu* VUIMenuMgr::GetDefaultMenuWithGarbageCollect(const CString& name, VUICommandBars& bars,
                                                    QWidget* parent) const
{
    UINT menuId = 0;
    int popup = 0;
    if (!GetDefaultMenuSource(name, menuId, popup))
        return nullptr;
    auto* menu = new QMenu(parent);
    menu->setObjectName(name.ToQString());
    if (!bars.FillPopup(*menu, menuId, popup)) {
        // The menu was never shown, so it has no close to delete it and must be freed here.
        delete menu;
        return nullptr;
    }
    // From here on the menu frees itself when closed, so callers should not hold the pointer past
    // that.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    bars.UpdateMenu(*menu);
    return menu;
}
