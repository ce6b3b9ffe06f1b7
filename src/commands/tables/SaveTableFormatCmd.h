#pragma once

#include <memory>
#include <vector>

#include "commands/DocumentCmd.h"
#include "platform/mfc/CString.h"

class DornelDoc;
namespace Table {
class TableFormat;
class TableFormats;
}

// Stores named formats in the document's list and deletes others; every
// table using a changed or deleted format is given its new definition (or
// its family's default) in the same undo step.
class SaveTableFormatCmd : public DocumentCmd
{
public:
    // The formats are copied; the identifiers are GUIDs.
    SaveTableFormatCmd(DornelDoc* document, const std::vector<const Table::TableFormat*>& save,
                       std::vector<CString> remove);
    ~SaveTableFormatCmd() override;

    void Do() override;
    void Undo() override;
    void Redo() override;

    // What the tables of a deleted format are given.
    static const Table::TableFormat* DefaultAfterDelete(const Table::TableFormats& formats,
                                                        const Table::TableFormat& going);

private:
    DornelDoc* m_pDocument;
    std::vector<std::unique_ptr<Table::TableFormat>> m_save;
    std::vector<CString> m_added;
    std::vector<CString> m_remove;
    std::vector<std::unique_ptr<Table::TableFormat>> m_previous;
};
