#pragma once

#include <memory>

#include "platform/mfc/CString.h"

class DornelDoc;
class VCObject;

// Files that hold one object: a table saved by the table tool, an object
// inserted from a file, a form's settings. The current form is a compressed
// package whose "document" fork holds the object (whole under "Object", or
// as its own properties); files of the older archive form are still read.
// Each answers false, showing nothing, when the file cannot be written,
// opened or recognised. A failed write leaves an existing file as it was.
namespace ObjectFiles {

bool SaveObjectPropertiesFile(const CString& path, DornelDoc* document, VCObject& object);
// Reads the properties into the existing object.
bool LoadObjectPropertiesFile(const CString& path, VCObject& object, DornelDoc* document);
bool SaveObjectFile(const CString& path, DornelDoc* document, VCObject& object);
// A new object read whole from the file; null when it cannot be.
std::unique_ptr<VCObject> LoadObjectFile(const CString& path, DornelDoc* document);

} // namespace ObjectFiles
