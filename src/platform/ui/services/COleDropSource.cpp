/*
 * Gives a drag source's default answers; Escape is tested before the button, so it cancels even
 * when the button is already up.
 */
#include "platform/ui/services/COleDropSource.h"

IMPLEMENT_DYNAMIC(COleDropSource, CCmdTarget)

COleDropSource::COleDropSource() = default;

COleDropSource::~COleDropSource() = default;

COleDropSource::Answer COleDropSource::QueryContinueDrag(bool escapePressed, DWORD keyState)
{
    if (escapePressed)
        return CancelDrag;
    if (!(keyState & MK_LBUTTON))
        return Drop;
    return Continue;
}

COleDropSource::Answer COleDropSource::GiveFeedback(DROPEFFECT)
{
    return UseDefaultCursors;
}
