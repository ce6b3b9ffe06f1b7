#pragma once

#include "platform/mfc/CString.h"

class CObject;

// A file's path as a value, with the file operations that work on a path.
class VCFileName
{
public:
    VCFileName() = default;
    VCFileName(const CString& path) : m_path(path) {}

    const CString& GetFullPath() const { return m_path; }
    operator const CString&() const { return m_path; }
    bool IsEmpty() const { return m_path.IsEmpty(); }

    // True when the file starts with a zip signature (a local file header,
    // or the end record of an empty package), whatever its extension says.
    // False for a file that is missing or cannot be read.
    static bool IsCompressionArchiveFile(const CString& path);

    // Reads the older single-object file: an MFC archive holding the class
    // record of the object's exact run-time class, then the object's own
    // data (its Serialize). The stored class is checked against the
    // object's before any data is read. False, with the object as far as
    // its Serialize got, when the file cannot be opened, holds another
    // class or cannot be read.
    static bool LoadLegacy(const CString& path, CObject* object);

private:
    CString m_path;
};
