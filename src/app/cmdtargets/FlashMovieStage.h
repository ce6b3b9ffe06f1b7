#pragma once

#include <memory>

class DornelDoc;
class QWidget;
class VideoObject;

// A new Flash object takes its movie's stage, read from the file's header
// at 750 units a pixel, as its default size. False, with the message shown
// over the parent, when the file reads as no movie.
bool TakeFlashStageSize(VideoObject& movie, QWidget* parent);
// The movie chosen in the Flash dialog, sized to its stage; null when the
// dialog is cancelled or the file is no movie (said then).
std::unique_ptr<VideoObject> ChooseFlashMovie(DornelDoc* document, QWidget* parent);
