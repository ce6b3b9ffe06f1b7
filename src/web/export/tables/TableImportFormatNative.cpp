/*
 * Describes a cell format by its option bits: without TakesEditedText the base class's wording
 * stands, otherwise the text and formatting bits choose among three phrases.
 */
#include "web/export/tables/TableImportFormatNative.h"

TableImportFormatNative::~TableImportFormatNative() = default;

CString TableImportFormatNative::GetDescription() const
{
    const int options = GetOptions();
    if (!(options & TakesEditedText))
        return CImportFormatIClassProperty::GetDescription();
    // Tested before the text-only case, which these options would satisfy too.
    if ((options & TakesFormatting) && (options & TakesText))
        return CString(u"Text, HTML Editing and formatting");
    if (options & TakesText)
        return CString(u"Text and HTML Editing");
    return CString(u"HTML Editing only");
}
