#pragma once

#include "platform/table/TableFormats.h"

// A document's table and calendar formats: the formats the document
// stores, the program's built-in ones and the user's own file, in that
// order of precedence, matched by GUID.
class TableFormats : public Table::TableFormats
{
public:
    TableFormats() = default;

    // Section "Misc", key "TableFormats", else Data/TableFormats.zip in the
    // user's folder.
    static CString GetUserFileName();

    // The user's formats join the list; a format already listed keeps its
    // place over a user format of its GUID. A missing or unreadable file
    // leaves the list as it was.
    void MergeUserFormats();
    // The built-in formats, then the user's.
    void InitFormats();
    // Writes the whole list as the user's file, replacing it only when the
    // new file was written whole; false otherwise (the old file stays).
    bool SaveUserFormats();

    // The stored formats are read, then the user's merged again.
    bool SetProperties(IClassProperty* node) override;

    // Formats of our own design, with fixed GUIDs, protected.
    static void AddBuiltInFormats(Table::TableFormats& formats);
};
