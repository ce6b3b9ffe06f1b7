#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class QString;
class QWidget;
class WebOutputFile;

// Where the media dialogs publish their file: the "Export Options" button's
// tip and its site-folder chooser.
namespace MediaOutputFileChoice {

// The published path of the typed file; empty without a document or a file.
CString GetPublishedPath(DornelDoc* document, const WebOutputFile& output, const QString& typedPath);
// The site-folder chooser with the prompt, for the typed file (its own
// extension, or the fallback when it has none); the chosen folder and name
// go into the output file. False when cancelled.
bool Choose(DornelDoc* document, QWidget* parent, UINT promptId, const QString& typedPath,
            const CString& fallbackExtension, WebOutputFile& output);

} // namespace MediaOutputFileChoice
