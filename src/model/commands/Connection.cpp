#include "model/commands/Connection.h"

#include "model/DrawObject.h"
#include "platform/story/cmds/CUndoGlyph.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_DYNAMIC(Connection, TreeConnection)

namespace {

// The glyph's record with its place in the text, or null when it stands in
// no text.
std::unique_ptr<Story::CUndoGlyph> RecordGlyph(Story::CGlyphPlaceHolder* glyph)
{
    Story::CStory* story = glyph ? glyph->GetOwnerStory() : nullptr;
    if (!story)
        return nullptr;
    for (int offset = 0; offset < story->size(); ++offset) {
        if (story->GetState(offset).GetGlyph() == glyph)
            return std::make_unique<Story::CUndoGlyph>(Kernel::CPtr<const Story::CGlyph>(glyph),
                                                       story->ToLogPos(offset));
    }
    return nullptr;
}

} // namespace

Connection::Connection(DrawObject* object, bool unlinkNow)
    : TreeConnection(object, false), m_pGlyph(RecordGlyph(object ? object->GetInlineAnchor() : nullptr))
{
    if (unlinkNow && m_pNode)
        m_pNode->Unlink();
}

Connection::Connection(const Connection& other)
    : TreeConnection(other), m_pGlyph(other.m_pGlyph ? other.m_pGlyph->Clone() : nullptr)
{
}

Connection& Connection::operator=(const Connection& other)
{
    if (this == &other)
        return *this;
    TreeConnection::operator=(other);
    m_pGlyph = other.m_pGlyph ? other.m_pGlyph->Clone() : nullptr;
    return *this;
}

Connection::~Connection()
{
    ClearChildren(true);
}

void Connection::Disconnect()
{
    auto* object = dynamic_cast<DrawObject*>(m_pNode);
    if (!object) {
        TreeConnection::Disconnect();
        return;
    }
    object->InvalidatePreview(DrawObject::InvalidateDelay);
    object->Unlink();
    if (!DisconnectsChildren())
        return;
    // Each child goes as the then first child, with its own subtree taken
    // apart in turn by its own record.
    while (Tree* child = object->GetFirstChild())
        m_Children.Add(child->Disconnect());
}

void Connection::Reconnect()
{
    TreeConnection::Reconnect();
    if (m_pGlyph) {
        auto* object = dynamic_cast<DrawObject*>(m_pNode);
        const Story::CGlyph* glyph = m_pGlyph->GetGlyph();
        // Placeholders change in place; the record only holds them const.
        if (object && glyph->AsPlaceHolder())
            object->SetInlineAnchor(const_cast<Story::CGlyphPlaceHolder*>(glyph->AsPlaceHolder()));
        m_pGlyph->Restore();
    }
    // Taken out as first children, so last first restores their order.
    m_Children.ReconnectAll();
    ClearChildren(false);
}

void Connection::ClearChildren(bool deleteNodes)
{
    m_Children.Clear(deleteNodes);
    if (deleteNodes)
        m_pGlyph.reset();
}
