#pragma once

class QRect;
class QWidget;
class StoryNavigator;
namespace Story {
class CLayPos;
}

// Moves the dialog off the text between the two positions when it covers
// it: above the text, else left of it, right of it or below it, the first
// that fits on the dialog's screen. Nothing happens when the navigator
// cannot place either position on screen.
void MoveDialogAwayFromText(QWidget& dialog, StoryNavigator& navigator, const Story::CLayPos& from,
                            const Story::CLayPos& to);

// Moves the dialog off a rectangle in screen coordinates when it covers it,
// trying the same places in the same order.
void MoveDialogClearOfRect(QWidget& dialog, const QRect& area);
