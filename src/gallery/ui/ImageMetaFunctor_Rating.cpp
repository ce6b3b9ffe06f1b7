/*
 * Reads the text after a rating word into an operator and a number once, in the constructor, so
 * that Matches only has to compare. The same number reader serves the search term and the metadata
 * value, so both follow the same rules for blanks, signs and digits. A term that can't be read
 * leaves the operator at None, which Matches tests before it looks at the picture's tags.
 */
#include "gallery/ui/ImageMetaFunctor_Rating.h"

#include <algorithm>
#include <climits>

#include "gallery/albums/IImageTag.h"
#include "gallery/albums/IImageTagList.h"
#include "model/resources/IAlbumImage.h"

namespace {

// As _wtoi: blanks, a sign, the digits; 0 without any.
int LeadingNumber(const QString& text, qsizetype from, bool& read)
{
    qsizetype at = from;
    while (at < text.size() && text[at].isSpace())
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        negative = text[at++] == u'-';
    const qsizetype digits = at;
    long long value = 0;
    while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
        // The cap keeps a long run of digits from overflowing: "99999999999" stops at 4294967296,
        // and the clamp below turns that into INT_MAX.
        value = std::min<long long>(value * 10 + (text[at].unicode() - u'0'), 1LL << 32);
        ++at;
    }
    read = at > digits;
    value = negative ? -value : value;
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

ImageMetaFunctor_Rating::ImageMetaFunctor_Rating(const CString& text)
{
    // "%1s%d": one character that is not blank, then a number.
    const QString& t = text.ToQString();
    qsizetype at = 0;
    while (at < t.size() && t[at].isSpace())
        ++at;
    if (at >= t.size())
        return;
    const QChar sign = t[at];
    bool read = false;
    const int value = LeadingNumber(t, at + 1, read);
    if (!read)
        return;
    // The number is kept even for a sign other than these three, but the operator then stays None
    // and nothing matches.
    m_nValue = value;
    if (sign == u'=')
        m_nOperator = Equal;
    else if (sign == u'<')
        m_nOperator = Less;
    else if (sign == u'>')
        m_nOperator = Greater;
}

int ImageMetaFunctor_Rating::RatingOf(IAlbumImage& image)
{
    IImageTagList* tags = image.GetTags();
    for (unsigned i = 0; tags && i < tags->GetCount(); ++i) {
        IImageTag* tag = tags->GetAt(i);
        if (tag->GetKey().ToQString().compare(u"xmp.rating", Qt::CaseInsensitive) == 0) {
            bool read = false;
            // Text without digits reads as 0 here, so -1 is left to mean that no such item exists.
            return LeadingNumber(tag->GetValue().ToQString(), 0, read);
        }
    }
    return -1;
}

bool ImageMetaFunctor_Rating::Matches(IAlbumImage& image) const
{
    if (m_nOperator == None)
        return false;
    const int rating = RatingOf(image);
    switch (m_nOperator) {
    case Equal:
        return rating == m_nValue;
    case Less:
        return rating < m_nValue;
    case Greater:
        return rating > m_nValue;
    }
    return false;
}
