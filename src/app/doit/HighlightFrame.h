#pragma once

#include <QRect>
#include <QWidget>

// A frame drawn for a moment around a place on the screen, to show the
// user where a tutorial step's control is; it goes by itself.
class HighlightFrame : public QWidget
{
public:
    // Shows the frame around the screen rectangle for the milliseconds.
    static HighlightFrame* Show(const QRect& screenRect, int milliseconds);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HighlightFrame();
};
