/*
 * Runs a filter's test over a picture's texts and stops at the first match. The path goes first,
 * so a match there settles the matter before the tags are asked for.
 */
#include "gallery/ui/ImageTextTests.h"

#include "gallery/albums/IImageTag.h"
#include "gallery/albums/IImageTagList.h"
#include "model/resources/IAlbumImage.h"

bool ImageTextTests::TestPieces(const CString& text, bool (*test)(QStringView piece, const QString& pattern),
                                const QString& pattern)
{
    const QString& whole = text.ToQString();
    // Without a comma the whole text is tested, even an empty one. "sun,,sea" gives two pieces,
    // and a text of commas alone gives none and fails.
    if (!whole.contains(u','))
        return test(whole, pattern);
    for (const QStringView piece : QStringView(whole).tokenize(u',', Qt::SkipEmptyParts))
        if (test(piece, pattern))
            return true;
    return false;
}

bool ImageTextTests::AnyText(IAlbumImage& image, const std::function<bool(const CString& text)>& test)
{
    if (test(image.GetPath()))
        return true;
    IImageTagList* tags = image.GetTags();
    for (unsigned i = 0; tags && i < tags->GetCount(); ++i)
        if (test(tags->GetAt(i)->GetValue()))
            return true;
    return false;
}
