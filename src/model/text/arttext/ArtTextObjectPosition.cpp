#include "model/text/arttext/ArtTextObjectPosition.h"

#include "model/text/arttext/ArtTextObject.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_DYNAMIC(ArtTextObjectPosition, ObjectPosition)

ArtTextObjectPosition::ArtTextObjectPosition(ArtTextObject* object, int mode)
    : ObjectPosition(object, mode != 0), m_pObject(object)
{
    Story::CStory* story = object->GetArtStory();
    Story::CColumn* column = object->GetArtColumn();
    if (!IsFull() || !story || !column)
        return;
    m_bText = true;
    m_origin = column->GetArtisticOrigin();
    // Every state, the last paragraph end too: it sizes the last line.
    m_glyphAtts.StoreRange(story, 0, story->size());
    m_paraAtts.StoreRange(story, 0, story->GetParagraphCount() - 1);
}

void ArtTextObjectPosition::Restore(bool refresh)
{
    // Text edited since the snapshot no longer matches its runs: only the
    // placement goes back then.
    const bool text = HasText() && m_glyphAtts.GetStory() == m_pObject->GetArtStory() &&
                      m_glyphAtts.GetStory()->size() == m_glyphAtts.GetCount() &&
                      m_glyphAtts.GetStory()->GetParagraphCount() == m_paraAtts.GetCount();
    if (text) {
        m_pObject->Uncompose();
        m_glyphAtts.RestoreRange();
        m_paraAtts.RestoreRange();
        m_pObject->SetOrigin(m_origin);
    }
    ObjectPosition::Restore(refresh);
    if (text)
        m_pObject->Compose();
}
