#pragma once

#include "commands/SelectionCmd.h"

// Turns the preview display of a drawing-file picture on or off ("Display
// Preview" passes the opposite of the picture's current value). Only the
// first selected object counts, and only when it is such a picture.
class ImagePreviewCommand : public SelectionCmd
{
public:
    ImagePreviewCommand(const Selection& selection, BYTE value);
    ~ImagePreviewCommand() override;

    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    void Show(BYTE value);

    BYTE m_nNewValue;
    BYTE m_nOldValue = 0;
};
