#pragma once

#include "platform/mfc/CObject.h"

// The view class of the send-mail window, named by its template; the
// program's window layer makes the view itself.
class SendMailView : public CObject
{
    DECLARE_DYNCREATE(SendMailView)
};
