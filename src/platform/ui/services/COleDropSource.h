#pragma once

#include "platform/common/clipboard/DropEffect.h"
#include "platform/mfc/CCmdTarget.h"

// The side of a drag that holds the data: asked after each move whether
// the drag goes on and which cursor shows the drop's effect.
class COleDropSource : public CCmdTarget
{
    DECLARE_DYNAMIC(COleDropSource)

public:
    // What QueryContinueDrag and GiveFeedback answer.
    enum Answer
    {
        Continue = 0,
        Drop = 1,
        CancelDrag = 2,
        UseDefaultCursors = 3,
    };

    COleDropSource();
    ~COleDropSource() override;

    // Escape cancels; once the left button is up the data is dropped.
    virtual Answer QueryContinueDrag(bool escapePressed, DWORD keyState);
    // Continue when the source has set its own cursor for the effect,
    // UseDefaultCursors for the desktop's.
    virtual Answer GiveFeedback(DROPEFFECT effect);
};
