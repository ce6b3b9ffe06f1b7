#pragma once

#include <QByteArray>

#include "platform/mfc/CString.h"

class CArchive;
class VCCompressionArchive;
class IDocument;
class IPropHandler;
class VCObject;

// The file form that settings and attribute tables share: a package whose
// fork "document" holds one object's named properties under its class name.
class SettingsArchive
{
public:
    // Writes the object's properties (every value, defaults included) as a
    // package at the path. The file is replaced whole or not at all; false
    // when the package or the file could not be written (the reason goes to
    // the warning log).
    static bool Save(const CString& path, IPropHandler& object);

    // Reads the file into the object. A package must hold the fork
    // "document" with an object of the object's class; any other file is
    // read as an older single-object archive. False when the file is
    // missing, damaged or of another class; the object then holds what was
    // read before the failure was found (nothing, for a package refused
    // before its properties are read).
    static bool Load(const CString& path, VCObject& object);
    // The same for a file that can only be a package (no older form).
    static bool LoadPackageFile(const CString& path, IPropHandler& object);

    // The same package in memory (one object saved as a property object);
    // empty when it could not be written.
    static QByteArray SaveToBytes(IPropHandler& object);
    // Reads a package made by SaveToBytes into the object; false for bytes
    // that are not such a package or hold another class. With a document,
    // what refers to it (scheme colours) binds to it.
    static bool LoadFromBytes(const QByteArray& bytes, IPropHandler& object, IDocument* document = nullptr);
    // Bytes inside an archive: a DWORD length, then the bytes. Reading
    // checks the length against what remains (badIndex) before allocating.
    static void WriteBlob(CArchive& ar, const QByteArray& blob);
    static QByteArray ReadBlob(CArchive& ar);
    // Whether the bytes start as a package does.
    static bool IsPackage(const QByteArray& bytes);

private:
    static bool LoadPackage(VCCompressionArchive& archive, IPropHandler& object, IDocument* document = nullptr);
};
