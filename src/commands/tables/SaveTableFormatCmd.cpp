/*
 * Do clones the definitions about to be replaced or deleted, moves the tables that use them to
 * their new format through a transaction, and ends in Redo, which changes the document's format
 * list. Undo and Redo touch that list alone. Undo works from two records filled by Do: the old
 * definitions to save back and the GUIDs to delete again.
 */
#include "commands/tables/SaveTableFormatCmd.h"

#include "commands/tables/ChangeTableFormatCmd.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"

SaveTableFormatCmd::SaveTableFormatCmd(DornelDoc* document, const std::vector<const Table::TableFormat*>& save,
                                       std::vector<CString> remove)
    : m_pDocument(document), m_remove(std::move(remove))
{
    // Null entries are skipped, so the later loops can dereference each stored format.
    for (const Table::TableFormat* format : save)
        if (format)
            m_save.emplace_back(format->Clone());
}

SaveTableFormatCmd::~SaveTableFormatCmd() = default;

// Returns the first listed format of the same family, calendar or ordinary, with another GUID.
// With ordinary A, calendar B and ordinary C listed, deleting A gives C, deleting C gives A, and
// deleting B gives null.
const Table::TableFormat* SaveTableFormatCmd::DefaultAfterDelete(const Table::TableFormats& formats,
                                                                 const Table::TableFormat& going)
{
    // The family's default, unless that is the format going: then the next
    // of its family, or none.
    for (int i = 0; i < formats.GetCount(); ++i) {
        const Table::TableFormat* format = formats.GetAt(i);
        if (format && format->IsCalendarFormat() == going.IsCalendarFormat() && !format->MatchesGuid(going.GetGuid()))
            return format;
    }
    return nullptr;
}

void SaveTableFormatCmd::Do()
{
    Table::TableFormats* formats = m_pDocument ? m_pDocument->GetTableFormats() : nullptr;
    if (!formats)
        return;
    // The table objects are gathered once, before any command runs, and searched again for each
    // GUID.
    DrawObjectListVisitor tables(RUNTIME_CLASS(TableObject));
    tables.VisitDocument(m_pDocument);
    // Both records are rebuilt from the list as it stands now, so a repeated Do doesn't add to
    // older entries.
    m_added.clear();
    m_previous.clear();
    CmdTransaction transaction(m_pDocument, CString());
    const auto reformat = [&](const CString& guid, const Table::TableFormat* format) {
        for (INT_PTR i = 0; i < tables.Objects.GetSize(); ++i) {
            auto* object = static_cast<TableObject*>(tables.Objects.GetAt(i));
            // An object without a table, or a table without a format, has nothing to replace.
            const Table::TableFormat* used = object->GetTable() ? object->GetTable()->GetTableFormat() : nullptr;
            if (!used || !used->MatchesGuid(guid))
                continue;
            // The command works on a selection, so each table gets one holding just itself.
            Selection only(m_pDocument, object);
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ChangeTableFormatCmd(format, false)), &only);
        }
    };
    for (const auto& format : m_save) {
        const Table::TableFormat* listed = formats->GetByGuid(format->GetGuid());
        // No table is reformatted for a format new to the list; Undo only has to delete it.
        if (!listed) {
            m_added.push_back(format->GetGuid());
            continue;
        }
        m_previous.emplace_back(listed->Clone());
        reformat(format->GetGuid(), format.get());
    }
    for (const CString& guid : m_remove) {
        const Table::TableFormat* listed = formats->GetByGuid(guid);
        // A protected format stays, and so do the tables using it.
        if (!listed || listed->IsProtected())
            continue;
        m_previous.emplace_back(listed->Clone());
        reformat(guid, DefaultAfterDelete(*formats, *listed));
    }
    // The list changes last: the steps above still need the old definitions, to clone them and to
    // choose a replacement from the list.
    Redo();
}

void SaveTableFormatCmd::Redo()
{
    Table::TableFormats* formats = m_pDocument ? m_pDocument->GetTableFormats() : nullptr;
    if (!formats)
        return;
    for (const auto& format : m_save)
        formats->Save(*format);
    for (const CString& guid : m_remove)
        formats->Delete(guid);
}

void SaveTableFormatCmd::Undo()
{
    Table::TableFormats* formats = m_pDocument ? m_pDocument->GetTableFormats() : nullptr;
    if (!formats)
        return;
    // Saving brings back deleted formats as well as overwritten ones.
    for (const auto& format : m_previous)
        formats->Save(*format);
    for (const CString& guid : m_added)
        formats->Delete(guid);
}
