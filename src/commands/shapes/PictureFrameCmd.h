#pragma once

#include <memory>

#include "commands/SelectionCmd.h"
#include "platform/mfc/CPoint.h"

class ObjectPositions;

// Fits, aligns, zooms, pans or turns the pictures of the selection inside
// their frames ("Picture Frame Properties"); the frames stay where they are
// on the page. Undo puts every selected object back from snapshots taken by
// Do, so objects that are not pictures are captured too.
class PictureFrameCmd : public SelectionCmd
{
public:
    enum : int
    {
        ClearFit = 0,
        NoScale = 1,
        StretchToFit = 2,
        ScaleToFitMin = 3,
        ScaleToFitMax = 4,
        Zoom = 5,
        Pan = 6,
        Rotate = 7
    };

    // Panning by the offset on the page.
    PictureFrameCmd(int operation, const CSize& offset);
    // A fit, then the alignment flags (0 for none).
    PictureFrameCmd(int operation, int alignment);
    // Zooming by the factor.
    PictureFrameCmd(int operation, double factor);
    // Turning a quarter turn.
    explicit PictureFrameCmd(int operation);
    ~PictureFrameCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    int GetOperation() const { return m_nOperation; }

private:
    void Apply(DrawObject& object) const;

    int m_nOperation;
    int m_nAlignment = 0;
    double m_dFactor = 1.0;
    CSize m_Offset;
    std::unique_ptr<ObjectPositions> m_pPositions;
};
