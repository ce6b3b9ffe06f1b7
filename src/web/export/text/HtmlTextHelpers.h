#pragma once

#include "model/links/ScriptText.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "platform/mfc/Types.h"

class COleDateTime;
namespace VorelGDI {
class CColour;
}
class QFont;

// Stateless helpers the writers of the published site share: script
// wrappers, colours, names, addresses, file kinds, fonts, dates and charsets.
// Escaping is in HtmlEscape.h.

// "<script type=\"text/javascript\">" CR LF, the text, CR LF "</script>" CR LF.
CString WrapInScriptTag(const CString& text);
// Every line end (CR LF, CR or LF) as CR LF.
CString NormalizeLineEnds(const CString& text);
// The tokens between any of the delimiter characters; empty ones skipped.
void SplitString(const CString& text, const CString& delimiters, CStringArray& tokens);

// ToHtmlRgb, FormatHtmlColour, FormatHtmlColourOrTransparent and
// IsValidScriptIdentifier are in model/links/ScriptText.h.
// "#rrggbb" back to a Windows colour value; missing pairs count 0.
COLORREF ParseHtmlColour(const CString& text);

// Empty, or an ASCII letter followed by letters, digits, '-', '.', ':', '_'.
bool IsValidHtmlName(const CString& name);
// Not empty, no leading digit, only ASCII letters, digits and '_'.
bool IsValidIdentifier(const CString& name);
// An '@', nothing of "()<>@,;:\\\"[]" before the first one, a '.' after it.
bool LooksLikeEmailAddress(const CString& text);
// An opaque address (a scheme without "//") whose scheme starts "mailto".
bool IsMailtoUrl(const CString& url);
// For an "http://" address its host, with a leading label dropped while
// two labels stay ("www.example.com" -> "example.com"); for a path its folder
// (up to the last separator when that is at index 3 or later).
CString GetUrlDomainOrFolder(const CString& urlOrPath);
// An address a browser can be given: a guessable scheme applied ("www." and
// "ftp."), a file address as its path, a folder with its "index.html", an
// address with a scheme or a drive or an absolute path unchanged, else
// "http://" in front.
CString MakeBrowserUrl(const CString& text);
// The path shortened with "..." in its middle to fit the width in pixels
// in the font.
CString CompactPathToWidth(const QFont& font, const CString& path, int width);

// The MIME type of a file extension (no dot, any case); "text/plain" and
// *found false when the table has none.
CString GetMimeTypeForExtension(const CString& extension, bool* found = nullptr);
CString GetMimeTypeForFileName(const CString& fileName, bool* found = nullptr);
bool IsPageExtension(const CString& extension);
bool IsWindowsMediaExtension(const CString& extension);
bool IsQuickTimeExtension(const CString& extension);
bool IsRealMediaExtension(const CString& extension);
bool IsAudioExtension(const CString& extension);
bool IsVideoExtension(const CString& extension);

// By family kind 0 cursive, 1 fantasy, 2 monospace, 3 sans-serif, 4 serif;
// empty for any other kind.
CString GetGenericFontFamily(int kind);
CString GetSampleFontForFamily(int kind);

// "dd Mon yyyy hh:mm:ss GMT" of the date as it stands (no zone conversion);
// empty for a date that is not valid.
CString FormatHttpDate(const COleDateTime& time);
// The charset pages in the code page declare; "UTF-8" for every code page
// the site settings do not list.
CString GetCharsetName(UINT codePage);

// The major and minor version of the Internet Explorer install the
// installation registry names; 0 when none is named (always on Linux).
double GetInternetExplorerVersion();
// Empties the two preview folders under the temporary folder and makes them
// again (at start-up).
void ClearPreviewFolders();
