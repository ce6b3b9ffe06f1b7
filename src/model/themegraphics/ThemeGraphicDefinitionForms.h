#pragma once

#include <memory>

#include "platform/mfc/CString.h"

class CArchive;
class IDornelDoc;
class ThemeGraphic;

// How a user of a theme graphic stores the definition it points to: the
// definition as an object followed by its set's name, and how a definition
// read that way joins the reading document's store.
namespace ThemeGraphicDefinitionForms {

void Write(CArchive& ar, ThemeGraphic* definition);
// The definition read (objects of one archive share it) and its set's name,
// translated; null when none was stored.
ThemeGraphic* Read(CArchive& ar, CString& setName);
// A read definition joins the document's store (renamed on a name clash);
// without a store the user owns it through own. Its children are relinked.
ThemeGraphic* Adopt(ThemeGraphic* read, const CString& setName, IDornelDoc* document,
                    std::unique_ptr<ThemeGraphic>& own);

} // namespace ThemeGraphicDefinitionForms
