/*
 * A null selection keeps the stored one; commands get null when the single object is no frame.
 */
#include "commands/text/FrameSelectionCmd.h"

#include "model/text/frames/Frame.h"

IMPLEMENT_DYNAMIC(FrameSelectionCmd, SelectionCmd)

void FrameSelectionCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

Frame* FrameSelectionCmd::GetSelectedFrame() const
{
    return dynamic_cast<Frame*>(GetSingleObject());
}
