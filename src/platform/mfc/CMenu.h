#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// A menu as the framework's update handlers see it: items by position, each
// a command id and a text. The window layer gives it to a CCmdUI when it
// updates the items of a menu that opens.
class CMenu
{
public:
    virtual ~CMenu() = default;

    virtual int GetMenuItemCount() const = 0;
    // The item's command id; 0 for a separator or a sub-menu.
    virtual UINT GetMenuItemID(int position) const = 0;
    // A new item with the command before the item at the position (at the
    // end past the last).
    virtual bool InsertMenu(int position, UINT id, const CString& text) = 0;
    // Takes out the item with the command; false when there is none.
    virtual bool DeleteMenu(UINT id) = 0;
    virtual CString GetMenuString(UINT id) const = 0;
    virtual bool SetMenuString(UINT id, const CString& text) = 0;
    virtual void EnableMenuItem(UINT id, bool enable) = 0;
};
