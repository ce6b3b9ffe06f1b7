#pragma once

#include <QString>

// The desktop's knowledge of a document type, for a program that is not
// installed: a MIME type for the extension (a kind of zip package) and the
// document icon where the desktop does not know the type yet, a desktop
// entry that opens such files in the program where none is installed, and
// the program as the type's default only where no program opens the type
// yet (a default the user chose stays). Each file is written only when its
// content differs, so a normal start usually writes nothing.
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
        QString installedEntry; // the shipped desktop entry's id, "tessary.desktop"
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
    // file could not be written; what was written stays. The desktop's
    // folders are read once per process (GIO): a process registers for the
    // folders it started with.
    static bool Register(const Type& type);
    // How many files the last Register wrote.
    static int LastWriteCount();
};
