#pragma once

#include "model/links/ScriptUrl.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class WebExportWarningList;

// The one escaping module of the published site: every text taken from a
// document passes through EscapeForContext for the context it lands in. The
// other operations are the rules it is made of, used directly where a writer
// needs exactly that rule.

enum class EscapeContext
{
    HtmlText,     // element content
    Attribute,    // a quoted attribute value
    Url,          // an address inside a quoted attribute (href, src)
    CssString,    // the inside of a quoted CSS string (font family names)
    ScriptString  // the inside of a quoted script string literal
};

// Texts escaped for any context hold no '<', '>', quote or unescaped '&' of
// their own, so they cannot end the element, attribute, string or script
// they sit in. Addresses with a scheme that runs script (javascript:,
// vbscript:, data:) become "#" and set *refused.
CString EscapeForContext(const CString& text, EscapeContext context, UINT codePage, bool* refused = nullptr);
// The same; a refused address adds a kind 4 warning that names it.
CString EscapeForContext(const CString& text, EscapeContext context, UINT codePage, WebExportWarningList& warnings);


// Character by character: the controls HTML does not allow (all but tab,
// line feed and carriage return, and DEL and U+0080-U+009F) dropped; the
// entity of the entity map; ';' as "&#59;"
// when semicolons is set; the character itself when the code page holds it
// (65001 holds everything); else "&#x%X;" of the code point. With wordBreak
// each '-' is followed by "<wbr>".
CString EscapeHtmlText(const CString& text, UINT codePage, bool wordBreak, bool semicolons);
// '"' "&quot;", '&' "&amp;", '\'' "&apos;", '<' "&lt;", '>' "&gt;".
CString EscapeXmlText(const CString& text);
// As EscapeXmlText, but the apostrophe is "&#39;" (HTML 4 has no &apos;),
// and the controls HTML does not allow are dropped.
CString EscapeHtmlAttribute(const CString& text);
// Numeric references and the entities of the entity map back to characters.
CString DecodeHtmlEntities(const CString& text);
// The other way, for the texts the e-commerce pages and the product
// database keep: the entity of the entity map, the character itself when
// the Western code page holds it, else "&#x%X;".
CString EncodeHtmlEntities(const CString& text);

// Apostrophes, CR and LF backslash-escaped, wrapped in apostrophes;
// backslashes and double quotes stay.
CString QuoteScriptString(const CString& text);
// Backslashes, double quotes, apostrophes, CR and LF escaped, wrapped in
// apostrophes.
CString QuoteScriptStringFull(const CString& text);
// Backslashes and double quotes escaped, '+' as "%2B", wrapped in double
// quotes.
CString QuoteScriptStringDouble(const CString& text);

// Percent-encodes (UTF-8) the characters an address may not hold as they
// are: blanks, controls, non-ASCII, '"', '<', '>', '\\', '^', '`', '{', '|',
// '}', and a '%' that starts no escape. Existing escapes stay.
CString EscapeUrl(const CString& url);

// A web path as it stands in a URL: every byte that is not an unreserved
// character or '/' percent-encoded (so '%' itself becomes "%25").
CString EncodeUrlPath(const CString& path);
// Percent escapes back to characters (UTF-8), up to the first '?' or '#'.
CString UnescapeUrl(const CString& url);
// Spaces before the first '?' or '#' as "%20", and "." and ".." segments of
// a hierarchical address resolved.
CString CanonicalizeUrl(const CString& url);
// The local path of a "file:" address; other texts unchanged.
CString PathFromFileUrl(const CString& url);
