#pragma once

#include <QString>
#include <QStringView>

#include <functional>

#include "platform/mfc/CString.h"

class IAlbumImage;

// What the text filters share: a test on a text, or on each comma-separated
// piece of it, letter case aside; and the walk over a picture's path then
// its metadata values.
class ImageTextTests
{
public:
    static bool TestPieces(const CString& text, bool (*test)(QStringView piece, const QString& pattern),
                           const QString& pattern);
    static bool AnyText(IAlbumImage& image, const std::function<bool(const CString& text)>& test);
};
