#pragma once

// Thumbnail files written for the tests and the fuzz seeds: the older raw
// form has no writer in the program.

#include <QByteArray>
#include <QImage>

namespace ThumbnailFiles {

// A picture with a few colours, so that scaling shows.
QImage MakePicture(int width, int height);
QByteArray PngBytes(const QImage& image);

// The older raw form: each part preceded by its byte count (little-endian
// 32-bit); the names are windows-1252 bytes.
QByteArray OlderForm(const QByteArray& absoluteName, const QByteArray& relativeName, const QByteArray& picture);

} // namespace ThumbnailFiles
