#pragma once

#include <vector>

#include "platform/mfc/CString.h"

class QIODevice;

// Writing the program's own database files (the reader is CVDBparser).

// The user's list separator when it is one character, else ','. Qt gives no
// list separator: a locale whose decimal point is a comma separates lists
// with ';', any other with ','.
char16_t GetListSeparator();
// One line of quoted values, each quote doubled, CR LF at its end; nothing
// when every value is empty. A character above 255, and '&', are written
// as numeric character references, which the reader decodes.
bool WriteDatabaseLine(QIODevice& file, const std::vector<CString>& values, char16_t separator);
// A new file with the header line; false when it exists or cannot be made.
bool CreateDatabase(const CString& path, const std::vector<CString>& fieldNames);
// With the default fields of a mail-merge database (string 5390).
bool CreateDefaultDatabase(const CString& path);
