/*
 * Chooses by option bits which parts of a cell the inherited native import carries over.
 */
#include "platform/table/CImportFormatIClassProperty.h"

#include "platform/table/CCell.h"

namespace Table {

CString CImportFormatIClassProperty::GetDescription() const
{
    return m_nOptions & TakesFormatting ? CImportFormatNative::GetDescription() : CString(u"Table Cell Text");
}

void CImportFormatIClassProperty::PasteCell(CCell& target, const CCell& source) const
{
    // Formatting and text are separate steps. Edited text wins over plain text: options 11 (1 + 2
    // + 8) paste the format, then restore the edited text, and skip PasteText.
    if (m_nOptions & TakesFormatting)
        target.Paste(&source, CCell::PasteFormat);
    if (m_nOptions & TakesEditedText)
        target.RestoreText(source);
    else if (m_nOptions & TakesText)
        target.Paste(&source, CCell::PasteText);
}

} // namespace Table
