#pragma once

#include "gallery/ui/ImageMetaFunctor.h"
#include "platform/mfc/CString.h"

// "^word": the picture's path or a metadata value starts with it, letter
// case aside; in a text with commas, any piece of it (pieces untrimmed).
class StartsWithFunctor : public ImageMetaFunctor
{
public:
    explicit StartsWithFunctor(const CString& pattern) : m_strPattern(pattern.ToQString().toLower()) {}
    bool Matches(IAlbumImage& image) const override;
    bool TestText(const CString& text) const;

private:
    QString m_strPattern;
};
