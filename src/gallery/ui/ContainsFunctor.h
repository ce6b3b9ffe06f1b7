#pragma once

#include "gallery/ui/ImageMetaFunctor.h"
#include "platform/mfc/CString.h"

// A plain filter word: in the picture's path or any metadata value, letter
// case aside; in a text with commas, in any piece of it.
class ContainsFunctor : public ImageMetaFunctor
{
public:
    explicit ContainsFunctor(const CString& pattern) : m_strPattern(pattern.ToQString().toLower()) {}
    bool Matches(IAlbumImage& image) const override;
    bool TestText(const CString& text) const;

private:
    QString m_strPattern;
};
