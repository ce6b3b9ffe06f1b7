#pragma once

#include <QByteArray>

#include "platform/mfc/CString.h"

class FillTable;

// A palette file of the palette folder, in either of its forms: a package
// holding the table's named properties, or the table's own archive (its
// entries' count and the fills). Reading replaces the table's entries
// only once the whole file is read: what cannot be read leaves the table
// as it was and answers false.
class PaletteFile
{
public:
    static bool Read(const CString& path, FillTable& table);
    static bool ReadBytes(const QByteArray& bytes, FillTable& table);
    // The package form, or with archiveForm the archive.
    static bool Write(const CString& path, FillTable& table, bool archiveForm);
    static QByteArray WriteBytes(FillTable& table, bool archiveForm);
};
