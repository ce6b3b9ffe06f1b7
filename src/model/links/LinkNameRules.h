#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// Names that links and frames are known by in the published page.

// An empty text, or a letter followed only by letters, digits, "-", ".",
// ":" and "_".
bool IsValidHtmlId(const CString& text);

// False with the message when the name holds a space (the spaces are then
// removed from the name) or one of the characters a page address cannot
// carry in its anchor part; an empty name passes. messageId, when given,
// receives the message's string number.
bool ValidateAnchorName(CString& name, CString& message, UINT* messageId = nullptr);

// Whether a typed name holds anything but white space.
bool IsNonBlank(const CString& text);
