#pragma once

#include "platform/mfc/CString.h"

// The user's default mail program: the name of the desktop entry that the
// default-application lists give for "x-scheme-handler/mailto" (the first
// list naming one that exists wins), "Unknown" when none does.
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
