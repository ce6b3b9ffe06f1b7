#pragma once

#include "platform/mfc/CString.h"

class HTMLExport;

// Small pieces the gallery writers share.
namespace GalleryMarkup {

// The caption as the HTML the plug-in or the attribute shows: quote,
// ampersand, apostrophe and angle brackets as entities.
CString CaptionEntities(const CString& caption);
// The inside of a quoted script string: nothing in it can end the string
// or the script element.
CString ScriptText(const CString& text);
// A stored "0x" colour as "#rrggbb"; anything else gives the default,
// which is given in the same stored form.
CString WebColour(const CString& stored, const char16_t* fallback);
// The images folder's address from the page, ending in '/' unless empty.
CString ImagesPrefix(const HTMLExport& exporter);
// The gallery's HTML id as it goes into script names and element ids:
// letters, digits and '_' kept, anything else as '_'.
CString ScriptId(const CString& id);
// Copies the file, replacing the target unless onlyMissing; false when
// the copy fails (a missing source included).
bool CopyFile(const CString& source, const CString& target, bool onlyMissing);
// One decimal, whatever the locale.
CString Tenths(int tenths);

} // namespace GalleryMarkup
