/*
 * Judges a file by its content instead of its name: one check compares the first four bytes, and
 * the loader reads a single object from an MFC archive, with file errors answered as false.
 */
#include "platform/common/VCFileName.h"

#include <cstring>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CFile.h"

bool VCFileName::IsCompressionArchiveFile(const CString& path)
{
    CFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    char head[4] = {};
    try {
        // A file shorter than four bytes gives a short read, so it counts as no archive.
        if (file.Read(head, sizeof head) != sizeof head)
            return false;
    } catch (const CFileException&) {
        return false;
    }
    return std::memcmp(head, "PK\x03\x04", 4) == 0 || std::memcmp(head, "PK\x05\x06", 4) == 0;
}

bool VCFileName::LoadLegacy(const CString& path, CObject* object)
{
    if (!object || path.IsEmpty())
        return false;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    try {
        // Declared after file, so the archive is destroyed first on the early return too, while
        // the file it points to still exists.
        CArchive ar(&file, CArchive::load);
        const CRuntimeClass* expected = object->GetRuntimeClass();
        UINT schema = 0;
        // Only the object's own class will do: a derived class's data would
        // not be what its Serialize reads.
        if (ar.ReadClass(expected, &schema) != expected)
            return false;
        ar.SetObjectSchema(schema);
        object->Serialize(ar);
        ar.Close();
        return true;
    } catch (const CException&) {
        return false;
    }
}
