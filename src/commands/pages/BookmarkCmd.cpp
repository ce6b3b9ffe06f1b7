/*
 * Gives bookmark commands an empty description and a Do that calls Redo.
 */
#include "commands/pages/BookmarkCmd.h"

CString BookmarkCmd::GetDescription(int) const
{
    return CString();
}

void BookmarkCmd::Do()
{
    Redo();
}
