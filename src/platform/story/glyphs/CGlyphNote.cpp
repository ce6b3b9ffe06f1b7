#include "platform/story/glyphs/CGlyphNote.h"

#include <QHash>
#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/CClassRegistry.h"
#include "platform/story/atts/AttRows.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CAtt.h"
#include "platform/story/text/CStory.h"

namespace Story {

namespace Props = VorelGDI::Props;

IMPLEMENT_SERIAL(CGlyphNote, CGlyphMutable, 0)

namespace {

bool IsNoteType(int type)
{
    return type == Note::Footnote || type == Note::Endnote;
}

// The kind: an int property, a byte in the archive; a read refuses any
// other kind than a footnote or an endnote.
struct NoteType : AttRows::ByteKind<&IsNoteType>
{
    int Other(const int& def, int) const { return def == Note::Footnote ? Note::Endnote : Note::Footnote; }
};

// The note's text: an object in a child, a missing one keeping the note's
// own whatever the pass; an object in the archive, counted as the reader
// counts, so that what it would refuse is not written. The archive's body
// is the note's own new story: a back reference would be two notes' text,
// or the story that holds this note.
struct NoteBody
{
    using Value = Kernel::CPtr<CStory>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        std::unique_ptr<CStory> body;
        if (!Props::ExchangeObject(ex, CString(key), value.get(), body, [] { return nullptr; }))
            return false;
        if (body)
            value = Value(body.release());
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        const CArchiveNesting level(ar, RUNTIME_CLASS(CGlyphNote), CGlyphNote::kMaxArchiveDepth);
        if (ar.IsStoring()) {
            ar.WriteObject(value.get());
            return;
        }
        Value body(static_cast<CStory*>(ar.ReadNewObject(RUNTIME_CLASS(CStory))));
        if (!body)
            throw CArchiveException(CArchiveException::badIndex);
        value = body;
    }
    // Bodies are separate stories: equal when their texts are.
    bool Equal(const Value& a, const Value& b) const { return a && b ? a->GetText() == b->GetText() : !a && !b; }
    // A note always holds a story of its own.
    Value Clone(const Value& value) const { return value ? value->Clone() : CClassRegistry::NewStory(); }
    Value Other(const Value&, int seed) const
    {
        Value body = CClassRegistry::NewStory();
        body->SetText(Attr::OtherText(u"Note text", seed));
        return body;
    }
};

} // namespace

// The kind, the custom mark and the body, in the archive's order.
const AttributeTable<CGlyphNote>& CGlyphNote::GetAttributeTable()
{
    using namespace Attr;
    using Self = CGlyphNote;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CGlyphNote), nullptr, Field(&Self::m_nType, u"Type", NoteType{}, int(Note::Footnote), Stored),
        Field(&Self::m_strCustomMark, u"Mark", CheckedText{}, CString(), Stored),
        Accessor(&Self::HeldBody, &Self::SetBody, u"Body", NoteBody{}, nullptr, Stored));
    return table;
}

CGlyphNote::CGlyphNote()
{
    SetBody(CClassRegistry::NewStory());
}

CGlyphNote::CGlyphNote(int type, const CString& customMark) : m_strCustomMark(customMark)
{
    if (!IsNoteType(type))
        throw std::out_of_range("note type out of range");
    m_nType = type;
    SetBody(CClassRegistry::NewStory());
}

CGlyphNote::CGlyphNote(const CGlyphNote& other)
    : CGlyphMutable(other), m_nType(other.m_nType), m_strCustomMark(other.m_strCustomMark)
{
    SetBody(other.m_body->Clone());
}

CGlyphNote::~CGlyphNote()
{
    if (m_body && m_body->m_pOwnerNote == this)
        m_body->m_pOwnerNote = nullptr;
}

void CGlyphNote::SetType(int type)
{
    if (!IsNoteType(type))
        throw std::out_of_range("note type out of range");
    m_nType = type;
}

Kernel::CPtr<CStory> CGlyphNote::HeldBody() const
{
    return m_body;
}

void CGlyphNote::SetBody(Kernel::CPtr<CStory> body)
{
    if (m_body && m_body->m_pOwnerNote == this)
        m_body->m_pOwnerNote = nullptr;
    m_body = std::move(body);
    m_body->m_pOwnerNote = this;
}

size_t CGlyphNote::GetHash() const
{
    return HashCombine(size_t(m_nType), qHash(m_strCustomMark.ToQString()));
}

// Equal kind and mark only: the bodies are separate stories.
bool CGlyphNote::IsEqual(const CGlyph& other) const
{
    const auto& o = static_cast<const CGlyphNote&>(other);
    return m_nType == o.m_nType && m_strCustomMark == o.m_strCustomMark;
}

// Schema 0: type (BYTE), custom mark, the body story as an object; a read
// cut short or refused leaves the note as it was.
void CGlyphNote::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

// A refused read leaves the note as it was.
bool CGlyphNote::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}

} // namespace Story
