#pragma once

#include "model/settings/ObjectPosition.h"
#include "platform/mfc/CPoint.h"
#include "platform/story/cmds/CUndoGlyphAtts.h"
#include "platform/story/cmds/CUndoParaAtts.h"

class ArtTextObject;

// A snapshot of an artistic text object: the drawable's, and in a full
// snapshot the column's origin and the attributes of the whole story,
// which a scaling changes.
class ArtTextObjectPosition : public ObjectPosition
{
    DECLARE_DYNAMIC(ArtTextObjectPosition)

public:
    ArtTextObjectPosition(ArtTextObject* object, int mode);

    void Restore(bool refresh) override;

private:
    bool HasText() const { return m_bText; }

    ArtTextObject* m_pObject;
    bool m_bText = false;
    CPoint m_origin;
    Story::CUndoGlyphAtts m_glyphAtts;
    Story::CUndoParaAtts m_paraAtts;
};
