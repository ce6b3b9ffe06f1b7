#pragma once

#include "commands/SelectionCmd.h"

class Frame;

// What the text frame commands share: Do stores the selection and runs
// Redo, and each works on the single selected frame.
class FrameSelectionCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(FrameSelectionCmd)

public:
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

protected:
    // The stored selection's single object when it is a text frame.
    Frame* GetSelectedFrame() const;
};
