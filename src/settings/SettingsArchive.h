#pragma once

#include "platform/mfc/CString.h"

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
    static bool Save(const CString& path, VCObject& object);

    // Reads the file into the object. A package must hold the fork
    // "document" with an object of the object's class; any other file is
    // read as an older single-object archive. False when the file is
    // missing, damaged or of another class; the object then holds what was
    // read before the failure was found (nothing, for a package refused
    // before its properties are read).
    static bool Load(const CString& path, VCObject& object);

private:
    static bool LoadPackage(const CString& path, VCObject& object);
};
