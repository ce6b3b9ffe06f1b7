#pragma once

#include "platform/mfc/CString.h"

// The label of a navigation-element link (0 up, 1 down, 2 previous, 3 next,
// 4 back; any other value reads as up), or with placeholderForm the
// placeholder word that stands for the linked page's name.
void GetNavElementLinkName(int navAction, bool placeholderForm, CString& text);
// The label of a user-details link field (8, 9, 19, 21); empty for others.
void GetUserDataLinkName(int field, CString& text);
