/*
 * Turns plain text, given as bytes or as a string, into text that replaces the selection's ranges.
 * The constructors do the decoding, so Change needs only the finished string. Bytes are judged by
 * a UTF-16 marker first, then tried as UTF-8, and read by the code page only if that fails. Line
 * ends and surrogates are normalised on each of these paths.
 */
#include "platform/story/cmds/CCmdBaseImport.h"

#include <QString>
#include <QStringDecoder>

#include "platform/common/strings/VCCodePage.h"
#include "platform/story/cmds/CChangeSession.h"
#include "platform/story/selection/CSelection.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdBaseImport, CCmdRecorded)

namespace {

// Line ends of every platform become paragraph ends; a lone surrogate
// (UTF-16 text cut short or made up) becomes U+FFFD.
QString NormalisedText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            // A carriage return and the line feed after it make one paragraph end, so "a\r\nb\rc"
            // gives three paragraphs and no empty one.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += u'\n';
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            // Takes both halves of a pair at once, which leaves only lone surrogates for the
            // branch below.
            out += text.at(++i);
        } else if (c.isSurrogate()) {
            out += QChar(QChar::ReplacementCharacter);
        } else {
            out += c;
        }
    }
    return out;
}

// Joins two bytes to a unit: 41 00 in little-endian order and 00 41 in big-endian order both give
// 0x0041. An odd byte at the end is dropped.
QString FromUtf16(const QByteArray& bytes, qsizetype from, bool bigEndian)
{
    QString text;
    text.reserve((bytes.size() - from) / 2);
    for (qsizetype i = from; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        text += QChar(char16_t(bigEndian ? (a << 8) | b : (b << 8) | a));
    }
    return text;
}

// Strict: a single bad sequence makes the bytes something else.
bool DecodeUtf8(const QByteArray& bytes, qsizetype from, QString& text)
{
    // Stateless decoding also counts a sequence cut off at the end of the bytes as an error,
    // instead of waiting for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = decoder.decode(QByteArrayView(bytes).sliced(from));
    return !decoder.hasError();
}

} // namespace

CCmdBaseImport::CCmdBaseImport(const QByteArray& bytes, UINT codePage) : m_strText(DecodePlainText(bytes, codePage))
{
}

CCmdBaseImport::CCmdBaseImport(const CString& text) : m_strText(NormalisedText(text.ToQString()))
{
}

CString CCmdBaseImport::DecodePlainText(const QByteArray& bytes, UINT codePage)
{
    const auto starts = [&](const char* marker, qsizetype length) {
        return bytes.size() >= length && bytes.startsWith(QByteArrayView(marker, length));
    };
    QString text;
    if (starts("\xFF\xFE", 2)) {
        text = FromUtf16(bytes, 2, false);
    } else if (starts("\xFE\xFF", 2)) {
        // UTF-8 is tried with or without its marker, and plain ASCII passes as well, so the code
        // page matters only for bytes that are not valid UTF-8. The partial text of a failed
        // attempt is overwritten below.
        text = FromUtf16(bytes, 2, true);
    } else if (!DecodeUtf8(bytes, starts("\xEF\xBB\xBF", 3) ? 3 : 0, text)) {
        // An unknown code page falls back to the default instead of failing the import.
        if (!VCCodePage::IsValidCodePage(codePage))
            codePage = kDefaultCodePage;
        text = VCCodePage::Decode(codePage, bytes).ToQString();
    }
    return CString(NormalisedText(text));
}

int CCmdBaseImport::GetChangeType() const
{
    return ChangeType::InsertText;
}

void CCmdBaseImport::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return;
    ReplaceRanges(selection, MakeGlyphs(m_strText), false, false);
}

} // namespace Story
