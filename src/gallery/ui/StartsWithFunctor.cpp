/*
 * Tests an image by running each of its texts through TestText, which accepts a text when one of
 * its pieces begins with the pattern.
 */
#include "gallery/ui/StartsWithFunctor.h"

#include "gallery/ui/ImageTextTests.h"

bool StartsWithFunctor::Matches(IAlbumImage& image) const
{
    return ImageTextTests::AnyText(image, [this](const CString& text) { return TestText(text); });
}

bool StartsWithFunctor::TestText(const CString& text) const
{
    return ImageTextTests::TestPieces(
        text, [](QStringView piece, const QString& pattern) { return piece.startsWith(pattern, Qt::CaseInsensitive); },
        m_strPattern);
}
