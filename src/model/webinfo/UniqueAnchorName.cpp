/*
 * Finds a free anchor name by collecting the document's object and text anchors once and then
 * testing numbered candidates against both.
 */
#include "model/webinfo/UniqueAnchorName.h"

#include <QString>

#include "model/visitors/GlyphAnchorVisitor.h"
#include "model/visitors/ObjectAnchorVisitor.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT kStrAnchor = 1139;
}

CString MakeUniqueAnchorName(IDornelDoc* document)
{
    if (!document)
        return CString();
    ObjectAnchorVisitor objects;
    objects.VisitDocument(document);
    GlyphAnchorVisitor text;
    text.VisitDocument(document);
    const QString base = LoadResString(kStrAnchor).ToQString();
    // Ends at the first number free in both places: with 1 used on an object and 2 in text, the
    // result ends in "_3".
    for (unsigned long number = 1;; ++number) {
        const CString candidate(QStringLiteral("%1_%2").arg(base).arg(number));
        if (!objects.HasOther(candidate, nullptr, nullptr) && !text.HasAnchorName(candidate))
            return candidate;
    }
}
