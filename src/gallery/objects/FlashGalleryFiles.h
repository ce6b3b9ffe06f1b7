#pragma once

#include <QByteArray>

#include "platform/mfc/CString.h"

class CGalleryObject;
class DornelDoc;
class HTMLExport;
class PropertyExchange;
class VideoObject;

// What the two Flash galleries share about their files: the player
// template, the movie's link and resources, and handing files over.
namespace FlashGalleryFiles {

// The template's text: read as 8-bit text, everything before the first
// "<" dropped, widened from the 8-bit code page. False when it cannot be
// read.
bool ReadTemplateText(const CString& path, CString& text);
// 8-bit text of the player's files, widened from the 8-bit code page.
CString WidenEightBit(const QByteArray& bytes);

// The movie's link becomes a file link to the player file, found or
// imported through the document's resources (one of its own without a
// document). Nothing happens when the file is not there.
void LinkPlayer(VideoObject& movie, DornelDoc* document, const CString& path);
// Writes the player the movie links to; false when there is none or the
// copy fails.
bool WritePlayer(const VideoObject& movie, const CString& path);

// Registers the file as a movie resource at position (appended for -1).
void AddResource(VideoObject& movie, const CString& path, int position);
// The first movie parameter takes the value; a parameter of that name
// is added when the movie has none.
void SetFirstParam(VideoObject& movie, const char16_t* name, const CString& value);
// The first parameter's value set when there is a parameter and the value
// is not empty.
void UseParamFile(VideoObject& movie, const CString& name);

// A stored file name becomes a path inside the export folder: only one
// plain name component counts, anything else reads as none.
CString PlainFileName(const CString& stored);
bool FileExists(const CString& folder, const CString& name);
// A unique name with the extension in the folder (".xml", ".swf").
CString NewName(const CString& folder, const char16_t* extension);
// The name with ".xml" replaced by the suffix ("_silent.xml").
CString Sibling(const CString& name, const char16_t* suffix);
// Copies, replacing the target; false when it fails.
bool CopyReplacing(const CString& source, const CString& target);

// The file goes to the document's gallery register, to keep or delete;
// without a register it is deleted at once.
void HandOver(const CGalleryObject& set, const CString& path, bool keep);
// Whether the object's files stay: not when the user asked the gallery
// files to go, else when a saved or read document needs them.
bool KeepsFiles(bool savedInDocument, bool filesOwnedByDocument);

// The document a read belongs to, and whether it is a clipboard read.
DornelDoc* DocumentOfRead(const PropertyExchange& ex);
bool IsClipboardRead(const PropertyExchange& ex);

// Publishing: the movie's files go to the page's images folder, where the
// set's pictures are exported too (the player finds them beside its data
// files).
void ExportBesideMovie(VideoObject& movie, CGalleryObject& set, HTMLExport& exporter);

} // namespace FlashGalleryFiles
