#pragma once

#include <QByteArray>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

struct UConverter;

// Converts UTF-16 text given in chunks into a code page. The converter keeps
// its state between chunks, so a surrogate pair split across two chunks is
// still written as one character. A character the code page cannot hold is
// written as "&#x%X;" (a last resort: the escaping module escapes such
// characters for their context before they get here); a lone surrogate is
// written as U+FFFD, or "?" where the code page lacks that too.
class VCCodePageEncoder
{
public:
    explicit VCCodePageEncoder(UINT codePage);
    ~VCCodePageEncoder();
    VCCodePageEncoder(const VCCodePageEncoder&) = delete;
    VCCodePageEncoder& operator=(const VCCodePageEncoder&) = delete;

    // False when the code page is unknown; Encode then gives nothing.
    bool IsValid() const { return m_converter != nullptr; }
    UINT GetCodePage() const { return m_codePage; }

    // The bytes of this chunk; a high surrogate at its end waits for the
    // next chunk.
    QByteArray Encode(const char16_t* text, qsizetype length);
    QByteArray Encode(const CString& text) { return Encode(text.GetString(), text.GetLength()); }
    // Ends the text: a surrogate still waiting is written as a lone one. The
    // encoder may be used again afterwards.
    QByteArray Finish();

    // How many characters were written as "&#x%X;" so far.
    qsizetype GetSubstitutionCount() const { return m_substitutions; }

private:
    QByteArray Convert(const char16_t* text, qsizetype length, bool flush);

    UINT m_codePage = 0;
    UConverter* m_converter = nullptr;
    qsizetype m_substitutions = 0;
};
