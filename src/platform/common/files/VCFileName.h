#pragma once

#include <QtGlobal>

#include "platform/mfc/CString.h"

class CFile;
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
    CString GetExt() const { return GetExtension(m_path); }
    // Replaces the name's extension (adds one when there is none); an empty
    // extension takes the dot off too.
    void SetExt(const CString& extension);

    // Parts of a path. Both '/' and '\\' separate folders, since names
    // stored by documents may carry either.
    // The name without its folder ("a/b.png" -> "b.png").
    static CString GetFileTitle(const CString& path);
    // The extension without its dot, empty when there is none.
    static CString GetExtension(const CString& path);
    // The folder with its trailing separator, empty for a bare name.
    static CString GetFolder(const CString& path);
    // The folder and the name joined by exactly one separator.
    static CString BuildFileName(const CString& folder, const CString& name);

    static bool Exists(const CString& path);
    // Where a save keeps the file it replaces: "<name>.backup.<ext>" beside it.
    static CString MakeBackupName(const CString& path);
    // The name as one safe file-name component for writing under a folder
    // the user chose: its last component, with characters that are not
    // portable in a name replaced; empty when nothing usable remains.
    static CString MakeSafeComponent(const CString& name);
    // Whether both paths name the same file on disk (after links and
    // relative parts are resolved); false when either does not exist.
    static bool IsSameFile(const CString& first, const CString& second);
    // The file's last modification in milliseconds since 1970 (UTC); false
    // when the file does not exist or its time cannot be read.
    static bool GetModificationTime(const CString& path, qint64& time);
    // The canonical absolute form of a path (links resolved), or the
    // absolute cleaned path when the file does not exist.
    static CString ToUNC(const CString& path);
    // A new, not yet existing file name in the temporary folder, with the
    // given extension (without dot; none when empty). The caller creates
    // and deletes the file.
    static CString MakeTempFileName(const CString& extension = CString());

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
    // The same form read from an open file (a memory file holding a stored
    // value), from its current position.
    static bool LoadLegacy(CFile& file, CObject* object);

private:
    CString m_path;
};
