/*
 * Pastes cells by a bit mask of what to take, and words the format's description from the same
 * mask.
 */
#include "web/export/TableImportFormatNative.h"

#include "platform/table/CCell.h"

TableImportFormatNative::TableImportFormatNative(int kind) : m_nKind(kind)
{
}

TableImportFormatNative::~TableImportFormatNative() = default;

CString TableImportFormatNative::GetDescription() const
{
    // Kind 1 ends here as "Table Cell Text" and kind 3 with the base class's description.
    if (!(m_nKind & TakesEditedText))
        return m_nKind & TakesFormatting ? Table::CImportFormatNative::GetDescription() : CString(u"Table Cell Text");
    if ((m_nKind & TakesFormatting) && (m_nKind & TakesText))
        return CString(u"Text, HTML Editing and formatting");
    if (m_nKind & TakesText)
        return CString(u"Text and HTML Editing");
    return CString(u"HTML Editing only");
}

void TableImportFormatNative::PasteCell(Table::CCell& target, const Table::CCell& source) const
{
    if (m_nKind & TakesFormatting)
        target.Paste(&source, Table::CCell::PasteFormat);
    // Kinds 9 and 255 hold both text bits; the edited text wins, and the plain text is not pasted
    // over it.
    if (m_nKind & TakesEditedText)
        target.RestoreText(source);
    else if (m_nKind & TakesText)
        target.Paste(&source, Table::CCell::PasteText);
}
