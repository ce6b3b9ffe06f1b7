#pragma once

#include <QColor>
#include <QRect>

class CString;
class QPainter;

// The drawing the list cells, the headings and the footer controls share:
// check boxes with their tick, radio circles, swatches and one-line texts.
namespace WebToolsCellPainter {

QColor WindowText();
QColor Window();
QColor GreyText();
QColor ButtonFace();
QColor ButtonShadow();
QColor Highlight();
QColor HighlightText();

// A 12 by 12 box: white while enabled, else button face, with a 2-pixel
// frame (black or grey) and, when set, the tick.
void DrawCheckBox(QPainter& painter, const QRect& box, bool enabled, bool set);
void DrawCheckBox(QPainter& painter, const QRect& box, const QColor& fill, const QColor& frame, bool set);
// The same as a circle with a filled inner circle when set.
void DrawRadio(QPainter& painter, const QRect& box, bool enabled, bool set);
// Seven 1-pixel strokes of 3 pixels from (box left + 8, box top + 2).
void DrawTick(QPainter& painter, const QRect& box, const QColor& colour);
// The rectangle shrunk by the inset, filled with the colour (mid grey with
// two white squares when mixed) and framed in the text colour.
void DrawSwatch(QPainter& painter, const QRect& cell, int inset, const QColor& colour, bool mixed,
                const QColor& frame);
// One line from the left inset, centred vertically, an ellipsis when it
// does not fit, no mnemonics.
void DrawCellText(QPainter& painter, const QRect& rect, const CString& text, const QColor& colour, int leftInset);

} // namespace WebToolsCellPainter
