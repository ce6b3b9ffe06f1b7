/*
 * Drives an ICU converter from UTF-16 to the bytes of one code page. The constructor opens and
 * configures it, Encode and Finish both go through Convert, and ICU calls SubstituteCallback for
 * whatever it cannot map. That callback counts through a pointer to m_substitutions, so the
 * encoder must stay at one address while its converter is open. Finish has to follow the last
 * Encode, or a surrogate still waiting is never written.
 */
#include "platform/common/strings/VCCodePageEncoder.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

#include "platform/common/strings/VCCodePage.h"

namespace {

// Writes unassigned characters as hexadecimal character references and
// lone surrogates as the converter's substitute; counts the references.
void SubstituteCallback(const void* context, UConverterFromUnicodeArgs* args, const UChar*, int32_t,
                        UChar32 codePoint, UConverterCallbackReason reason, UErrorCode* status)
{
    if (reason == UCNV_UNASSIGNED)
    {
        *status = U_ZERO_ERROR;
        // U+20AC becomes "&#x20AC;" where the code page lacks it; a surrogate pair arrives as one
        // code point and so counts once.
        const QByteArray reference = "&#x" + QByteArray::number(codePoint, 16).toUpper() + ';';
        ucnv_cbFromUWriteBytes(args, reference.constData(), static_cast<int32_t>(reference.size()), 0, status);
        ++*static_cast<qsizetype*>(const_cast<void*>(context));
    }
    else if (reason == UCNV_ILLEGAL || reason == UCNV_IRREGULAR)
    {
        *status = U_ZERO_ERROR;
        ucnv_cbFromUWriteSub(args, 0, status);
    }
}

} // namespace

VCCodePageEncoder::VCCodePageEncoder(UINT codePage) : m_codePage(codePage)
{
    const QByteArray name = VCCodePage::GetConverterName(codePage);
    if (name.isEmpty())
        return;
    UErrorCode status = U_ZERO_ERROR;
    m_converter = ucnv_open(name.constData(), &status);
    if (U_FAILURE(status))
    {
        m_converter = nullptr;
        return;
    }
    // With fallback mappings off, an unmappable character reaches the callback instead of turning
    // into a mere look-alike.
    ucnv_setFallback(m_converter, false);
    static const UChar replacement[] = {0xFFFD};
    status = U_ZERO_ERROR;
    ucnv_setSubstString(m_converter, replacement, 1, &status);
    if (U_FAILURE(status))
    {
        status = U_ZERO_ERROR;
        ucnv_setSubstChars(m_converter, "?", 1, &status);
    }
    status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(m_converter, SubstituteCallback, &m_substitutions, nullptr, nullptr, &status);
}

VCCodePageEncoder::~VCCodePageEncoder()
{
    if (m_converter)
        ucnv_close(m_converter);
}

QByteArray VCCodePageEncoder::Encode(const char16_t* text, qsizetype length)
{
    return Convert(text, length, false);
}

QByteArray VCCodePageEncoder::Finish()
{
    QByteArray bytes = Convert(nullptr, 0, true);
    // Puts the converter back to its initial state for the next text; m_substitutions is not
    // cleared and goes on counting.
    if (m_converter)
        ucnv_resetFromUnicode(m_converter);
    return bytes;
}

QByteArray VCCodePageEncoder::Convert(const char16_t* text, qsizetype length, bool flush)
{
    QByteArray bytes;
    if (!m_converter)
        return bytes;
    const UChar* source = reinterpret_cast<const UChar*>(text);
    const UChar* sourceEnd = source + (text ? length : 0);
    char buffer[4096];
    // On overflow ICU has moved source forward and holds the excess bytes itself, so the next turn
    // continues exactly where this one stopped.
    for (;;)
    {
        char* target = buffer;
        UErrorCode status = U_ZERO_ERROR;
        ucnv_fromUnicode(m_converter, &target, buffer + sizeof buffer, &source, sourceEnd, nullptr, flush, &status);
        bytes.append(buffer, target - buffer);
        if (status != U_BUFFER_OVERFLOW_ERROR)
            break;
    }
    return bytes;
}
