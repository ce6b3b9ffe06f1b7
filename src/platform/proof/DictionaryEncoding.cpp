#include "platform/proof/DictionaryEncoding.h"

#include <unicode/ucnv.h>

#include <mutex>

struct DictionaryEncoding::Converter
{
    UConverter* converter = nullptr;
    // A converter keeps state between calls.
    mutable std::mutex lock;
    ~Converter()
    {
        if (converter)
            ucnv_close(converter);
    }
};

DictionaryEncoding::DictionaryEncoding(const QByteArray& name)
{
    const QByteArray trimmed = name.trimmed();
    const QByteArray upper = trimmed.toUpper();
    if (trimmed.isEmpty() || upper == "UTF-8" || upper == "UTF8")
        return;
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(trimmed.constData(), &status);
    if (U_FAILURE(status) || !converter) {
        if (converter)
            ucnv_close(converter);
        return;
    }
    // Unmappable characters are errors, never substitutes.
    status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    m_converter = std::make_unique<Converter>();
    m_converter->converter = converter;
    m_bUtf8 = false;
}

DictionaryEncoding::~DictionaryEncoding() = default;

bool DictionaryEncoding::Encode(const QString& text, QByteArray& out) const
{
    out.clear();
    if (m_bUtf8) {
        out = text.toUtf8();
        return true;
    }
    const std::lock_guard<std::mutex> guard(m_converter->lock);
    UConverter* converter = m_converter->converter;
    ucnv_resetFromUnicode(converter);
    QByteArray buffer(int(UCNV_GET_MAX_BYTES_FOR_STRING(text.size(), ucnv_getMaxCharSize(converter))) + 1, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_fromUChars(converter, buffer.data(), int32_t(buffer.size()),
                                           reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()), &status);
    if (U_FAILURE(status))
        return false;
    buffer.truncate(length);
    out = buffer;
    return true;
}

QString DictionaryEncoding::Decode(const QByteArray& bytes) const
{
    if (m_bUtf8)
        return QString::fromUtf8(bytes);
    const std::lock_guard<std::mutex> guard(m_converter->lock);
    UConverter* converter = m_converter->converter;
    ucnv_resetToUnicode(converter);
    QString out(bytes.size() * 2 + 1, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(converter, reinterpret_cast<UChar*>(out.data()), int32_t(out.size()),
                                         bytes.constData(), int32_t(bytes.size()), &status);
    if (U_FAILURE(status))
        return QString();
    out.truncate(length);
    return out;
}
