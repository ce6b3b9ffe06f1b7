#pragma once

#include <QString>

#include <map>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"


// Named context menus: each name stands for one popup of a menu resource,
// registered once and built when asked for.
class QMenu;
class QWidget;
class VUICommandBars;

class VUIMenuMgr
{
public:
    static VUIMenuMgr* Instance();

    void RegisterDefaultMenu(const CString& name, UINT menuId, int popupIndex);
    bool IsRegistered(const CString& name) const;
    // The popup's resource and index; false for a name not registered.
    bool GetDefaultMenuSource(const CString& name, UINT& menuId, int& popupIndex) const;
    // The named menu built with the bars' commands, its items' states
    // brought up to date; it deletes itself once closed. Null for a name
    // not registered or a popup the table lacks.
    QMenu* GetDefaultMenuWithGarbageCollect(const CString& name, VUICommandBars& bars, QWidget* parent) const;
    // Nothing is kept between idle calls; false: no more idle work.
    bool OnIdle(long count);
    void Clear();

private:
    struct Source
    {
        UINT m_nMenuId;
        int m_nPopup;
    };
    std::map<QString, Source> m_menus;
};
