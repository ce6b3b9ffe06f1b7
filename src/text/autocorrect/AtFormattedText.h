#pragma once

#include <QByteArray>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"

class CArchive;
template <typename Owner> class AttributeTable;

namespace Story {
class CSelection;
class CStory;
} // namespace Story

// A formatted AutoCorrect replacement: the bytes of a range of text in the
// text engine's named-property form, every attribute kept.
class AtFormattedText : public VCObject
{
    DECLARE_SERIAL(AtFormattedText)

public:
    AtFormattedText() = default;
    AtFormattedText(const AtFormattedText& other) = default;
    AtFormattedText& operator=(const AtFormattedText& other) = default;

    const QByteArray& GetBuffer() const { return m_buffer; }
    void SetBuffer(const QByteArray& buffer) { m_buffer = buffer; }
    bool IsEmpty() const { return m_buffer.isEmpty(); }
    // The text from the selection's start to its end; false (and the buffer
    // emptied) when the selection holds no text.
    bool SetFromSelection(const Story::CSelection& selection);
    // The story the bytes hold, in no root; null when they hold none.
    static Kernel::CPtr<Story::CStory> ReadStory(const QByteArray& bytes);

    bool operator==(const AtFormattedText& other) const { return m_buffer == other.m_buffer; }

    // The bytes, in both forms.
    static const AttributeTable<AtFormattedText>& GetAttributeTable();

    // Schema 0, the size and the bytes.
    void Serialize(CArchive& ar) override;
    // "Buffer": the bytes, written as base64 text.
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    QByteArray m_buffer;
};
