#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;
class DornelView;

// Import PDF and Insert Dornel File: a file chosen, opened as a temporary
// document with the site's fonts, and its pages inserted after the current
// spread in one step once the page-size question is answered.
class DocumentFileInsert
{
public:
    // The kinds of InsertPdfDialog.
    static void Run(DornelView& view, DornelDoc& document, int kind);
    // The same for a file already chosen; false when it did not open (the
    // user has been told why) or the question was cancelled.
    static bool InsertFile(DornelView& view, DornelDoc& document, const CString& path, int kind);
};
