#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class QAction;
class QToolBar;

// What the context toolbar's site is told before and after a control is
// added: the site may take over the type, style and id, or hand back a
// control of its own.
struct ContextControlCreate
{
    enum : int
    {
        kButton = 1,
        kPopup = 2,
    };

    UINT id = 0;
    QAction* control = nullptr;
    int toolbar = 1;
    int index = 0;
    int expand = 0;
    QToolBar* bar = nullptr;
    CString caption;
    int type = kButton;
    int style = 0;
};

// The owner of a toolbar that hears of its controls being made: the
// before-create (10334) and after-create (10335) notifications.
class ContextToolbarSite
{
public:
    enum : UINT
    {
        kBeforeCreateControl = 10334,
        kAfterCreateControl = 10335,
    };
    virtual ~ContextToolbarSite() = default;
    // Nonzero: the record's type, style, id and control stand.
    virtual long OnBeforeCreateControl(ContextControlCreate& record) = 0;
    virtual void OnAfterCreateControl(ContextControlCreate& record) = 0;
};
