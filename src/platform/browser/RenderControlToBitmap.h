#pragma once

class QImage;
class QWidget;

// Draws what a hosted control shows (a browser's page) into the picture,
// from its top left corner, at the picture's own size; false when the
// window hosts no control or the picture is empty.
bool RenderControlToBitmap(QWidget* control, QImage& bitmap);
