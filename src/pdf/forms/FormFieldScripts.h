#pragma once

#include "platform/mfc/CString.h"

// The format and keystroke scripts that text fields and combo boxes carry
// for number, percentage, date and time formats, in the viewer's standard
// function forms, and their reading back. Readers write their outputs only
// when both scripts are of the kind and agree.
namespace FormFieldScripts {

// The currency text goes between double quotes as it is.
void BuildNumberScripts(CString& format, CString& keystroke, int decimals, int separatorStyle, int negativeStyle,
                        int currencyStyle, const CString& currency, bool currencyFirst);
bool ParseNumberScripts(const CString& format, const CString& keystroke, int& decimals, int& separatorStyle,
                        int& negativeStyle, int& currencyStyle, CString& currency, bool& currencyFirst);

void BuildPercentScripts(CString& format, CString& keystroke, int decimals, int separatorStyle);
bool ParsePercentScripts(const CString& format, const CString& keystroke, int& decimals, int& separatorStyle);

// The format text is a script string literal: quotes, backslashes and line
// breaks are escaped, so any text comes back whole; a text without them
// reads as before.
void BuildDateScripts(CString& format, CString& keystroke, const CString& text);
bool ParseDateScripts(const CString& format, const CString& keystroke, CString& text);
void BuildTimeScripts(CString& format, CString& keystroke, const CString& text);
bool ParseTimeScripts(const CString& format, const CString& keystroke, CString& text);

// The text as a double-quoted script string literal, and back: the literal
// at the start of the text (past its opening quote), its length in
// characters through the closing quote; false for an unterminated one.
CString ScriptString(const CString& text);
bool ReadScriptString(QStringView from, QString& text, qsizetype& length);

} // namespace FormFieldScripts
