#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// Windows code page numbers on ICU converters. Only exact (round-trip)
// mappings count: no best-fit characters, as with WC_NO_BEST_FIT_CHARS.
class VCCodePage
{
public:
    static constexpr UINT UTF8 = 65001;

    // The ICU name for the code page (an explicit table, then the
    // "windows-N", "cpN" and "ibm-N" aliases ICU knows); empty when ICU has
    // no converter for it.
    static QByteArray GetConverterName(UINT codePage);
    static bool IsValidCodePage(UINT codePage);
    // The charset name pages in the code page declare ("windows-1252",
    // "shift_jis", "UTF-8"); empty for a code page without one.
    static CString GetCharsetName(UINT codePage);
    // The code page of a charset name ("windows-1252", "Shift_JIS",
    // "utf-8"; compared as ICU compares names, aliases included); 0 when no
    // known code page has that charset.
    static UINT FromCharsetName(const CString& name);
    // Whether the character (a code point) is written exactly in the code
    // page. Callers escape the characters that are not, rather than let them
    // become "?". False for an unknown code page and for lone surrogates.
    static bool CanEncode(UINT codePage, char32_t ch);
    // The bytes read in the code page; a byte sequence the code page does
    // not define becomes U+FFFD. Empty for an unknown code page.
    static CString Decode(UINT codePage, const QByteArray& bytes);
};
