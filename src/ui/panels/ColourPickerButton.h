#pragma once

#include <functional>

#include "platform/ui/FlexiDlgButton.h"

class IDornelView;

// The Colour tab's picker button. A click makes the colour picker the
// view's tool; a press dragged out of the button picks at once: the view's
// tool becomes the picker, every move samples the screen under the pointer
// (the live colour, hint 52) and the release picks there (hint 53) and
// gives the view its tool back.
class ColourPickerButton : public VorelUiGdi::FlexiDlgButton
{
    Q_OBJECT

public:
    // The cursor shown while a drag picks.
    static constexpr UINT kPickCursor = 17046;

    // The view is asked for when needed: the active page view changes.
    ColourPickerButton(std::function<IDornelView*()> view, QWidget* parent);

    // Whether the view's tool is the colour picker.
    bool IsPickerCurrent() const;
    // Makes the picker the view's tool, the tool current before kept as the
    // one to return to; false without a view or a picker.
    bool MakePickerCurrent();
    // Whether a pick dragged out of the button runs.
    bool IsSampling() const { return m_bSampling; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<IDornelView*()> m_view;
    // The left button went down on the button and is held.
    bool m_bHeld = false;
    bool m_bSampling = false;
};
