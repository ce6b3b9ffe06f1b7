#pragma once

#include "platform/mfc/CString.h"

class NameValueList;

// The pairs as a script object literal: "{" and "}" with braces ("null"
// for no pairs), names quoted and pairs joined by "," with quoteNames, else
// bare names joined by "," and a line end. Values are written as they are:
// the caller has made them script literals.
CString FormatScriptObject(const NameValueList& values, bool braces, bool quoteNames);
