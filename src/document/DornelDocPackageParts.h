#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;

// What the package's reader and its document-fork keys both need.
namespace PackageParts {

// Every drawable, spread and pasteboard item the document holds, placed or
// waiting in its text: what a loaded file is checked against.
int CountObjects(DornelDoc& document);

// The load problem for a file that held more objects than were read.
CString FormatCountProblem(int expected, int loaded);

// Points the site tree's page nodes at the pages just read.
void RelinkSitePages(DornelDoc& document);

} // namespace PackageParts
