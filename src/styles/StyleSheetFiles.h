#pragma once

#include "platform/mfc/CString.h"

class CObject;
class VCObject;

// The files of the application's object styles: a compressed archive whose
// fork "document" holds the one object by class name, or, in older files,
// the object's plain archive.
namespace StyleSheetFiles {

// False when the file is missing or cannot be read whole.
bool Read(const CString& path, VCObject& object);
// Makes the folders of the path; false when they or the archive could not
// be written.
bool Write(const CString& path, VCObject& object);

} // namespace StyleSheetFiles
