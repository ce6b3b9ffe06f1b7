#pragma once

class QWidget;
class VideoObject;

// A new Flash object takes its movie's stage, read from the file's header
// at 750 units a pixel, as its default size. False, with the message shown
// over the parent, when the file reads as no movie.
bool TakeFlashStageSize(VideoObject& movie, QWidget* parent);
