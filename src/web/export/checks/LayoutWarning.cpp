/*
 * Stores one finding of a layout check: its kind, page, object and message, and for a finding in
 * text also the range and its layout.
 */
#include "web/export/checks/LayoutWarning.h"

#include "model/text/TextObject.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/export/ObjectLocation.h"

LayoutWarning::LayoutWarning(int kind, Page* page, DrawObject* object, const CString& message)
    : m_nKind(kind), m_pPage(page), m_pObject(object), m_strMessage(message)
{
}

LayoutWarning::LayoutWarning(int kind, Page* page, const ObjectLocation& location, const CString& message)
    : m_nKind(kind), m_pPage(page), m_pObject(location.GetDrawObject()), m_strMessage(message)
{
    const Story::CLogPos& position = location.GetTextPosition();
    // A location without a text position names just an object, and the range stays unset.
    if (!position.HasPosition())
        return;
    // The range covers one glyph, so glyph 4 gives 4 to 5; where no position follows, it shrinks
    // to an empty range at the start.
    Story::CLogPos next(position.GetStory(), position.GetIPara(), position.GetIGlyph() + 1);
    if (!next.HasPosition())
        next = position;
    SetTextRange(position, next, location.GetContainer() ? location.GetContainer()->GetLayout(0) : nullptr);
}

void LayoutWarning::SetTextRange(const Story::CLogPos& start, const Story::CLogPos& end, Story::CLayout* layout)
{
    m_Start.Set(start);
    m_End.Set(end);
    m_pLayout = layout;
}
