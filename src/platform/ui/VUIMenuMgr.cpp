/*
 * Maps menu names to a menu number and popup index, in one instance shared by its callers. Lookups
 * find what RegisterDefaultMenu stored since the last Clear.
 */
#include "platform/ui/VUIMenuMgr.h"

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
    // For an unknown name both output arguments keep their values.
    if (it == m_menus.end())
        return false;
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
