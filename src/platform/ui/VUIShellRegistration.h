#pragma once

#include <QString>

// The desktop's knowledge of a document type, per user: a MIME type for
// the extension (a kind of zip package), a desktop entry that opens such
// files in the program, the program as their default, and the document
// icon. Each file is written only when its content differs, so a normal
// start usually writes nothing.
class VUIShellRegistration
{
public:
    struct Type
    {
        QString typeId;        // "Tessary.Document"
        QString typeName;      // shown by file managers
        QString extension;     // ".tsy"
        QString programPath;   // the program the desktop starts
        QString programName;   // the desktop entry's name
    };

    // Names derived from the type id: "application/x-tessary-document",
    // "tessary-document.desktop".
    static QString MimeTypeOf(const QString& typeId);
    static QString DesktopFileOf(const QString& typeId);
    // The program path as one argument of a desktop entry's Exec line: in
    // double quotes when it holds a reserved character, with '"', '`', '$'
    // and '\' escaped, and each backslash doubled again for the file's
    // string form.
    static QString QuoteExecArgument(const QString& argument);

    // Writes what differs under the user's data and config folders and
    // refreshes the desktop's caches when something changed. False when a
    // file could not be written; what was written stays.
    static bool Register(const Type& type);
    // How many files the last Register wrote.
    static int LastWriteCount();
};
