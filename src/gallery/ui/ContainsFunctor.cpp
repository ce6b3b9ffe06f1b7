/*
 * Searches a picture's texts for one lower-cased word: Matches() passes each text to TestText(),
 * which accepts it when a piece contains the word.
 */
#include "gallery/ui/ContainsFunctor.h"

#include "gallery/ui/ImageTextTests.h"

bool ContainsFunctor::Matches(IAlbumImage& image) const
{
    return ImageTextTests::AnyText(image, [this](const CString& text) { return TestText(text); });
}

bool ContainsFunctor::TestText(const CString& text) const
{
    return ImageTextTests::TestPieces(
        text, [](QStringView piece, const QString& pattern) { return piece.contains(pattern, Qt::CaseInsensitive); },
        m_strPattern);
}
