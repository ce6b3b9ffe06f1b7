#pragma once

#include "platform/mfc/Types.h"

// The record a panel sends through the main window's command routing as
// the data of a notification (id: the panel's template, code: what it
// asks): the object the code carries (a fill to apply, or the panel that
// asks for the selection's attributes).
struct PanelNotification
{
    UINT id = 0;
    UINT code = 0;
    void* object = nullptr;
};
