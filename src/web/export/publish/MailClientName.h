#pragma once

#include "platform/mfc/CString.h"

// The user's default mail program: the name of the application the desktop
// opens mail addresses ("x-scheme-handler/mailto") with, by its default
// lists and associations; "Unknown" when none.
CString GetDefaultMailClientName();

// Mail program kinds, by exact name.
enum MailClientKind
{
    MailClientOther = 0,
    MailClientOutlook = 1,
    MailClientOutlookExpress = 2,
    MailClientWindowsMail = 3,
};
int GetMailClientKind();
// The kind a name stands for.
int MailClientKindOf(const CString& name);
