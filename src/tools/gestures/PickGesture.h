#pragma once

#include <QPoint>

#include "platform/mfc/CPoint.h"
#include "tools/gestures/DragGesture.h"

class ColourPicker;

// A drag that picks a colour: the pick begins with the drag and every step
// samples the colour at the drag point; the pick itself stays with its
// owner, which reads the colour at the end and then ends it.
class PickGesture : public DragGesture
{
public:
    PickGesture(MouseTool& tool, ColourPicker& picker);

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;

    // A sample at the paper point; true when a colour was found.
    bool SampleAtPaper(const CPoint& paper);
    // A sample at the screen point (keys move it pixel by pixel).
    bool SampleAtScreen(const QPoint& screen);

private:
    ColourPicker& m_picker;
};
