#pragma once

#include <initializer_list>

#include "platform/mfc/CString.h"

// A message text with its "%s" directives replaced by the arguments in
// order and "%%" by "%". Texts come from the string table and arguments
// from outside (paths, names read from files), so nothing in an argument
// is ever read as a directive; a directive without an argument gives
// nothing, arguments without a directive are left out, and any other
// "%" sequence stays as it stands.
CString VCFormatString(const CString& format, std::initializer_list<CString> args);
