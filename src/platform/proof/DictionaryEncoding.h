#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// Text in the encoding a dictionary file names (its SET line, or the first
// line of a thesaurus): UTF-8, or a one-byte set the conversion library
// knows. Characters the set cannot hold make the conversion fail rather
// than reach the engine as something else.
class DictionaryEncoding
{
public:
    // An unknown name falls back to UTF-8, the engines' own default.
    explicit DictionaryEncoding(const QByteArray& name);
    ~DictionaryEncoding();
    DictionaryEncoding(const DictionaryEncoding&) = delete;
    DictionaryEncoding& operator=(const DictionaryEncoding&) = delete;

    bool IsUtf8() const { return m_bUtf8; }
    // False when a character has no form in the set; out is then empty.
    bool Encode(const QString& text, QByteArray& out) const;
    // Bytes that do not decode become U+FFFD.
    QString Decode(const QByteArray& bytes) const;

private:
    struct Converter;
    bool m_bUtf8 = true;
    std::unique_ptr<Converter> m_converter;
};
