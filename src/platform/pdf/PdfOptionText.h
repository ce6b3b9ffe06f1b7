#pragma once

#include "platform/mfc/CString.h"

// The writer's side of option-list text: how a text becomes one value, or
// one item of a braced list, so that PdfOptionList reads it back exactly.
namespace PdfOptionText {

// Whether the text must go into braces: it holds a blank, a tab, a line
// break, a brace or a backslash.
bool NeedsBraces(const CString& text);
// Braces and backslashes with a backslash before them.
CString Escaped(const CString& text);
// The text as an option value: as it is when it needs no braces, else
// braced and escaped; an empty text stays empty (the option is left out).
CString Value(const CString& text);
// The text always in braces, escaped: "{}" for an empty text.
CString Braced(const CString& text);
// The text as one item of a braced list: as Value, but an empty text is
// the empty group "{}".
CString ListItem(const CString& text);

} // namespace PdfOptionText
