#pragma once

#include <QByteArray>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class CGalleryObject;
class DrawObject;
class DornelDoc;
class HTMLExport;
class PropertyExchange;
class VideoObject;

namespace VorelGDI {
class CLtBitmap;
class CRenderContextStack;
} // namespace VorelGDI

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

// What both Flash galleries share as movies and drawables.
// A Flash movie that loops over a transparent background, shown by the
// Flash placeholder until a picture is cached, with a link of its own.
void SetMovieDefaults(VideoObject& movie);
// The cached picture in the object's box, else the movie's own drawing.
int RenderGallery(VideoObject& movie, const VorelGDI::CLtBitmap* cached, VorelGDI::CRenderContextStack& context);
// The drawable part of the source, the target's own link kept.
void CopyDrawableKeepingLink(DrawObject& target, const DrawObject* source);
// The set's export folder ending with a separator; empty without one.
CString ExportFolderOf(const CGalleryObject& set);
void WriteCachedBitmap(PropertyExchange& ex, VorelGDI::CLtBitmap* bitmap);
Kernel::CPtr<VorelGDI::CLtBitmap> ReadCachedBitmap(PropertyExchange& ex);
// A read outside a clipboard pass of a set without stock images: the
// files belong to the document.
bool FilesOwnedAfterRead(const CGalleryObject& set, const PropertyExchange& ex);

} // namespace FlashGalleryFiles
