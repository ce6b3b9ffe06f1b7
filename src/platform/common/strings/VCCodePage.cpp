/*
 * Ties Windows code page numbers to ICU converters, and tests and decodes text with them.
 * IsValidCodePage, Decode and CanEncode get their converter through GetConverterName, which looks
 * in kCodePageNames first and then tries ICU's aliases. GetCharsetName and FromCharsetName answer
 * from the entries of that table alone. CanEncode keeps its converters for the life of the thread,
 * while the other methods that need one open it for the call and close it on return.
 */
#include "platform/common/strings/VCCodePage.h"

#include <memory>
#include <string>
#include <unordered_map>

#include <unicode/ucnv.h>
#include <unicode/utf16.h>

namespace {

// The searches take the first entry that matches, so the order of the table counts if two ever
// could.
struct CodePageName
{
    UINT codePage;
    const char* converter;
    const char16_t* charset; // the name pages declare; null where none is listed
};

// The code pages a site can be written in, by their ICU names; others are
// found through ICU's own "windows-N", "cpN" and "ibm-N" aliases.
constexpr CodePageName kCodePageNames[] = {
    {932, "windows-932", u"shift_jis"},
    {936, "windows-936", u"gb2312"},
    {949, "windows-949", u"ks_c_5601-1987"},
    {950, "windows-950", u"big5"},
    {874, "windows-874", nullptr},
    {1250, "windows-1250", u"windows-1250"},
    {1251, "windows-1251", u"windows-1251"},
    {1252, "windows-1252", u"windows-1252"},
    {1253, "windows-1253", u"windows-1253"},
    {1254, "windows-1254", u"windows-1254"},
    {1255, "windows-1255", u"windows-1255"},
    {1256, "windows-1256", u"windows-1256"},
    {1257, "windows-1257", u"windows-1257"},
    {1258, "windows-1258", u"windows-1258"},
    {20127, "US-ASCII", nullptr},
    {28591, "ISO-8859-1", u"iso-8859-1"},
    {28592, "ISO-8859-2", u"iso-8859-2"},
    {28593, "ISO-8859-3", u"iso-8859-3"},
    {28594, "ISO-8859-4", u"iso-8859-4"},
    {28595, "ISO-8859-5", u"iso-8859-5"},
    {28596, "ISO-8859-6", u"iso-8859-6"},
    {28597, "ISO-8859-7", u"iso-8859-7"},
    {28598, "ISO-8859-8", u"iso-8859-8"},
    {28599, "ISO-8859-9", u"iso-8859-9"},
    {28605, "ISO-8859-15", u"iso-8859-15"},
    {65001, "UTF-8", u"UTF-8"},
};

struct ConverterClose
{
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterClose>;

// Null on failure; otherwise the caller owns the converter, and ConverterClose closes it.
ConverterPtr OpenConverter(const char* name)
{
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr converter(ucnv_open(name, &status));
    if (U_FAILURE(status))
        return nullptr;
    return converter;
}

// One strict converter per code page and thread: the test runs for every
// character that is not plain ASCII.
UConverter* TestConverter(UINT codePage)
{
    // A converter holds conversion state, so threads must not share one. A code page without a
    // converter is stored as null, so the search for it runs once per thread.
    thread_local std::unordered_map<UINT, ConverterPtr> converters;
    auto it = converters.find(codePage);
    if (it == converters.end())
    {
        const QByteArray name = VCCodePage::GetConverterName(codePage);
        ConverterPtr converter = name.isEmpty() ? nullptr : OpenConverter(name.constData());
        if (converter)
        {
            UErrorCode status = U_ZERO_ERROR;
            // By default ICU writes a substitute for a character it cannot map and reports
            // success; stopping turns that into the error CanEncode looks for.
            ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
            ucnv_setFallback(converter.get(), false);
        }
        it = converters.emplace(codePage, std::move(converter)).first;
    }
    return it->second.get();
}

} // namespace

QByteArray VCCodePage::GetConverterName(UINT codePage)
{
    for (const CodePageName& entry : kCodePageNames)
    {
        if (entry.codePage == codePage)
            return entry.converter;
    }
    if (codePage == 0)
        return {};
    // 437 is tried as windows-437, cp437 and then ibm-437, and the first name ICU opens wins; the
    // trial converter is closed at once.
    for (const char* pattern : {"windows-%u", "cp%u", "ibm-%u"})
    {
        const QByteArray name = QByteArray(pattern).replace("%u", QByteArray::number(codePage));
        if (OpenConverter(name.constData()))
            return name;
    }
    return {};
}

bool VCCodePage::IsValidCodePage(UINT codePage)
{
    // A name from the table comes back untried, so it is opened here.
    const QByteArray name = GetConverterName(codePage);
    return !name.isEmpty() && OpenConverter(name.constData()) != nullptr;
}

CString VCCodePage::GetCharsetName(UINT codePage)
{
    for (const CodePageName& entry : kCodePageNames)
    {
        // 874 and 20127 are listed without a charset and give the same empty result as an unlisted
        // number.
        if (entry.codePage == codePage)
            return entry.charset ? CString(entry.charset) : CString();
    }
    return {};
}

UINT VCCodePage::FromCharsetName(const CString& name)
{
    // The table's own charset names are tried first, ignoring case and outer blanks: " Shift_JIS "
    // gives 932 without opening a converter.
    const QString trimmed = name.ToQString().trimmed();
    for (const CodePageName& entry : kCodePageNames)
    {
        if (entry.charset && trimmed.compare(QString::fromUtf16(entry.charset), Qt::CaseInsensitive) == 0)
            return entry.codePage;
    }
    const QByteArray wanted = trimmed.toLatin1();
    if (wanted.isEmpty())
        return 0;
    ConverterPtr converter = OpenConverter(wanted.constData());
    if (!converter)
        return 0;
    UErrorCode status = U_ZERO_ERROR;
    // The name belongs to the converter, which must stay open through the loop below.
    const char* canonical = ucnv_getName(converter.get(), &status);
    if (U_FAILURE(status))
        return 0;
    // Both sides are compared by ICU's canonical name, so an alias such as latin1 meets ISO-8859-1
    // and gives 28591.
    for (const CodePageName& entry : kCodePageNames)
    {
        ConverterPtr known = OpenConverter(entry.converter);
        status = U_ZERO_ERROR;
        if (known && ucnv_compareNames(ucnv_getName(known.get(), &status), canonical) == 0)
            return entry.codePage;
    }
    return 0;
}

bool VCCodePage::CanEncode(UINT codePage, char32_t ch)
{
    if (ch > 0x10FFFF || U_IS_SURROGATE(ch))
        return false;
    UConverter* converter = TestConverter(codePage);
    if (!converter)
        return false;
    // A code point above U+FFFF takes a surrogate pair, so two units are enough for whatever
    // passed the range test.
    UChar units[2];
    int32_t length = 0;
    UBool error = false;
    U16_APPEND(units, length, 2, static_cast<UChar32>(ch), error);
    char bytes[16];
    UErrorCode status = U_ZERO_ERROR;
    ucnv_fromUChars(converter, bytes, sizeof bytes, units, length, &status);
    // The converter is kept for later calls, so it goes back to its initial state here, after a
    // failure too.
    ucnv_resetFromUnicode(converter);
    return U_SUCCESS(status) && !error;
}

CString VCCodePage::Decode(UINT codePage, const QByteArray& bytes)
{
    const QByteArray name = GetConverterName(codePage);
    ConverterPtr converter = name.isEmpty() ? nullptr : OpenConverter(name.constData());
    if (!converter || bytes.isEmpty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &status);
    ucnv_setSubstString(converter.get(), u"\uFFFD", 1, &status);
    // ucnv_toUChars would return without converting if the setup calls had left an error.
    status = U_ZERO_ERROR;
    // Every byte gives at most two UTF-16 units in the code pages ICU has.
    std::u16string text(size_t(bytes.size()) * 2 + 1, u'\0');
    const int32_t length = ucnv_toUChars(converter.get(), text.data(), int32_t(text.size()), bytes.constData(),
                                         int32_t(bytes.size()), &status);
    if (U_FAILURE(status))
        return {};
    // The buffer's extra unit was for the terminator, which length does not count.
    text.resize(size_t(length));
    return CString(QString::fromStdU16String(text));
}
