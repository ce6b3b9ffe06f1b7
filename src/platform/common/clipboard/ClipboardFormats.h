#pragma once

#include <QString>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

using CLIPFORMAT = std::uint16_t;

// The standard formats, by their usual numbers.
inline constexpr CLIPFORMAT CF_TEXT = 1;
inline constexpr CLIPFORMAT CF_BITMAP = 2;
inline constexpr CLIPFORMAT CF_METAFILEPICT = 3;
inline constexpr CLIPFORMAT CF_OEMTEXT = 7;
inline constexpr CLIPFORMAT CF_DIB = 8;
inline constexpr CLIPFORMAT CF_PALETTE = 9;
inline constexpr CLIPFORMAT CF_UNICODETEXT = 13;
inline constexpr CLIPFORMAT CF_ENHMETAFILE = 14;
inline constexpr CLIPFORMAT CF_HDROP = 15;
inline constexpr CLIPFORMAT CF_LOCALE = 16;

// Clipboard formats by name and number, and the MIME type each travels as
// on the desktop's clipboard and in drags. Named formats get numbers from
// 0xC000 up, the same number for the same name (case ignored) for the life
// of the process. Text formats carry UTF-8 without a terminating zero; the
// bitmap formats carry an encoded picture (PNG when we write it).
class ClipboardFormats
{
public:
    // 0 for an empty name or when the numbers have run out.
    static CLIPFORMAT Register(const CString& name);
    // False for a standard or unknown number.
    static bool GetName(CLIPFORMAT format, CString& name);

    // The MIME type written for the format; empty when it has none (an
    // unregistered number).
    static QString MimeType(CLIPFORMAT format);
    // Whether data of the MIME type offered by another program or our own
    // can be read as the format: text for the text formats, any picture
    // type Qt decodes for the bitmaps, text/html for "HTML Format".
    static bool Reads(CLIPFORMAT format, const QString& mimeType);
    // The format data of the MIME type is read as, 0 when none.
    static CLIPFORMAT FromMimeType(const QString& mimeType);

    static constexpr CLIPFORMAT kFirstRegistered = 0xC000;
};

inline CLIPFORMAT RegisterClipboardFormat(const CString& name)
{
    return ClipboardFormats::Register(name);
}
