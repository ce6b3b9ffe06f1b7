#pragma once

#include "gallery/ui/ImageMetaFunctor.h"
#include "platform/mfc/CString.h"

// ":rating=4", ":rating<2", ":rating>3": the picture's "xmp.rating" item
// (-1 without one) against the number. Anything else after the word
// matches nothing.
class ImageMetaFunctor_Rating : public ImageMetaFunctor
{
public:
    enum Operator
    {
        None = 0,
        Equal = 1,
        Less = 2,
        Greater = 3,
    };

    // The text after the word "rating": one character, then a number.
    explicit ImageMetaFunctor_Rating(const CString& text);
    bool Matches(IAlbumImage& image) const override;

    int GetOperator() const { return m_nOperator; }
    int GetValue() const { return m_nValue; }
    // The picture's rating: its first "xmp.rating" item read as a number,
    // -1 without one.
    static int RatingOf(IAlbumImage& image);

private:
    int m_nOperator = None;
    int m_nValue = -1;
};
