#pragma once

#include "platform/mfc/CObject.h"

// The frame class of the send-mail window, named by its template; the
// program's window layer makes the frame itself.
class SendMailFrame : public CObject
{
    DECLARE_DYNCREATE(SendMailFrame)
};
