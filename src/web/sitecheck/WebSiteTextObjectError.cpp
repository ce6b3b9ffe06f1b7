/*
 * Describes a text object error by a short excerpt of its text, taken once at construction; a null
 * object gives an empty excerpt.
 */
#include "web/sitecheck/WebSiteTextObjectError.h"

#include "model/DrawObject.h"

namespace {
constexpr int ExcerptLength = 10;
} // namespace

WebSiteTextObjectError::WebSiteTextObjectError(DornelDoc* document, bool active, Spread* spread,
                                               DrawObject* object)
    : WebSiteDrawObjectError(document, active, spread, object),
      m_strExcerpt(object ? MakeExcerpt(object->GetText()) : CString())
{
}

CString WebSiteTextObjectError::MakeExcerpt(const CString& text)
{
    const QString trimmed = text.ToQString().trimmed();
    QString excerpt = trimmed.left(ExcerptLength);
    // The trimmed length decides: ten characters stay whole, eleven become ten plus two dots.
    if (trimmed.size() > ExcerptLength)
        excerpt += QStringLiteral("..");
    return CString(excerpt);
}
