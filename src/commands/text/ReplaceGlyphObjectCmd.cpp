#include "commands/text/ReplaceGlyphObjectCmd.h"

#include <utility>

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Selection.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/common/ResourceStrings.h"

namespace {
// The holder's look changed: the views redraw it.
constexpr LONG kHintObjectChanged = 39;
} // namespace

ReplaceGlyphObjectCmd::ReplaceGlyphObjectCmd(DrawObject* holder, GlyphObject* glyph, DrawObject* object,
                                             UINT description)
    : ReplaceGlyphObjectCmd(holder, nullptr, glyph, object, description)
{
}

ReplaceGlyphObjectCmd::ReplaceGlyphObjectCmd(DrawObject* holder, Story::CStory* story, GlyphObject* glyph,
                                             DrawObject* object, UINT description)
    : m_pHolder(holder), m_pStory(story), m_pGlyph(glyph), m_pObject(object), m_nDescription(description)
{
}

ReplaceGlyphObjectCmd::~ReplaceGlyphObjectCmd()
{
    delete m_pObject;
}

CString ReplaceGlyphObjectCmd::GetDescription(int) const
{
    return LoadResString(m_nDescription);
}

void ReplaceGlyphObjectCmd::Do()
{
    Exchange();
}

void ReplaceGlyphObjectCmd::Undo()
{
    Exchange();
}

void ReplaceGlyphObjectCmd::Redo()
{
    Exchange();
}

void ReplaceGlyphObjectCmd::Exchange()
{
    if (!m_pGlyph || !m_pObject)
        return;
    DrawObject* noted = m_pGlyph->GetDrawObject();
    // Neither object may know the glyph while the tree changes: an anchored
    // object leaving its tree takes its glyph out of the text.
    m_pGlyph->SetDrawObject(nullptr);
    // A placed object stands in the page tree: the new one takes its place
    // there, so that the one the command keeps (and frees) is in no tree.
    if (noted && noted->GetParent()) {
        noted->InsertAfter(m_pObject);
        noted->Unlink();
    }
    m_pGlyph->SetDrawObject(m_pObject);
    m_pObject = noted;
    if (m_pHolder) {
        if (IDornelDoc* document = m_pHolder->GetDocument()) {
            Selection holder(document, m_pHolder);
            document->UpdateAllViews(nullptr, kHintObjectChanged, &holder);
        }
    }
    // The glyph stands in the story: re-laying the layouts that show it
    // re-lays the story.
    if (m_pStory)
        m_pGlyph->UncomposeText();
}
