#pragma once

#include <memory>

#include <QString>

#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class DecorationObject;
class DornelDoc;

// One border-art gallery file: a design is one picture object carrying the
// decoration in front (or behind, when the decoration is drawn behind).
namespace DecorationGalleryFile {

// The decoration of the design in that entry, read into the document;
// null when the file or entry cannot be read or the entry does not hold
// exactly one object with a decoration.
std::unique_ptr<DecorationObject> LoadDesign(const QString& path, const CString& entry, DornelDoc* document);

// Appends the design to the file (made when missing) under the name; the
// stored decoration is named "category: design". Answers the number of
// designs the file then holds, 0 when nothing could be written.
int StoreDesign(const QString& path, const CString& category, const CString& design,
                const DecorationObject& decoration, const CRect& box, DornelDoc* document);

} // namespace DecorationGalleryFile
