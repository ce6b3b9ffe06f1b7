#include "platform/story/glyphs/CGlyphNote.h"

#include <QHash>
#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/CClassRegistry.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CAtt.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphNote, CGlyphMutable, 0)

namespace {

bool IsNoteType(int type)
{
    return type == Note::Footnote || type == Note::Endnote;
}

} // namespace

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

// Schema 0: type (BYTE), custom mark, the body story as an object.
void CGlyphNote::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << BYTE(m_nType) << m_strCustomMark;
        // Counted as the reader counts: what it would refuse is not written.
        const CArchiveNesting level(ar, RUNTIME_CLASS(CGlyphNote), kMaxArchiveDepth);
        ar.WriteObject(m_body.get());
        return;
    }
    BYTE type = 0;
    CString mark;
    ar >> type >> mark;
    // The body is the note's own new story: a back reference would be two
    // notes' text, or the story that holds this note.
    Kernel::CPtr<CStory> body;
    {
        const CArchiveNesting level(ar, RUNTIME_CLASS(CGlyphNote), kMaxArchiveDepth);
        body = static_cast<CStory*>(ar.ReadNewObject(RUNTIME_CLASS(CStory)));
    }
    if (!IsNoteType(type) || !body)
        throw CArchiveException(CArchiveException::badIndex);
    m_nType = type;
    m_strCustomMark = mark;
    SetBody(body);
}

bool CGlyphNote::ExchangeProperties(PropertyExchange& ex)
{
    using namespace VorelGDI::Props;
    int type = m_nType;
    CString mark = m_strCustomMark;
    std::unique_ptr<CStory> body;
    // A missing body keeps the note's own, whether or not the pass fills
    // defaults.
    if (!Exchange(ex, CString(u"Type"), type, Note::Footnote) || (ex.IsLoading() && !IsNoteType(type)) ||
        !Exchange(ex, CString(u"Mark"), mark) ||
        !ExchangeObject(ex, CString(u"Body"), m_body.get(), body, [] { return nullptr; }))
        return false;
    m_nType = type;
    m_strCustomMark = mark;
    if (body)
        SetBody(Kernel::CPtr<CStory>(body.release()));
    return true;
}

} // namespace Story
