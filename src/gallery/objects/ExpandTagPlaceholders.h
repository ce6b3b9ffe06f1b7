#pragma once

#include "platform/mfc/CString.h"

class IImageTagList;

// Replaces each "<|key|>" in the text with the value of the first tag of
// that key (ignoring case), or with nothing when there is none. Values are
// inserted as they are and never searched again, so a value holding a
// placeholder stays as it reads; an "<|" without its "|>" stays too. A null
// list leaves the text.
void ExpandTagPlaceholders(CString& text, IImageTagList* tags);
