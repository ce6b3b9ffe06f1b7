// The image map of a flattened picture: its link areas and anchors.

#include "web/export/HTMLExport.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"
#include "web/export/LinkAreaList.h"
#include "web/export/PictureDecisions.h"

namespace {

// An area's own code, written inside its tag.
constexpr int kPlacementInLink = 9806;

} // namespace

// Writes one map element and returns its name, by which a picture refers to the map. Each contour
// of an area's polygon becomes an area tag of its own, with the same link, title and code. An
// empty list still writes an empty map and uses up a number of the counter.
CString HTMLExport::WriteImageMap(const LinkAreaList& areas)
{
    HTMLExportTarget* body = GetBodyTarget();
    const UINT codePage = GetCodePage();
    CString name;
    name.Format(u"map%d", m_nMapCounter++);
    body->WriteFormat(u"<map id=\"%s\" name=\"%s\">\r\n", name, name);
    body->RaiseIndent();
    const auto& list = areas.GetAreas();
    // Where areas overlap, a browser takes the one that comes first in the map, so the list is
    // walked backwards to let its last area win.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const LinkArea& area = **it;
        if (area.kind == LinkArea::Anchor) {
            body->WriteFormat(u"<area shape=\"rect\" coords=\"%d,%d,%d,%d\" id=\"%s\" alt=\"\" nohref>\r\n",
                              area.position.x, area.position.y, area.position.x + 1, area.position.y + 1,
                              EscapeForContext(area.name, EscapeContext::Attribute, codePage));
            continue;
        }
        // Declared outside the branch below because link may point at it until the end of this
        // round.
        Hyperlink fromText;
        const Hyperlink* link = area.link;
        if (!link && area.textLink) {
            MakeHyperlinkFromTextLink(*area.textLink, fromText);
            link = &fromText;
        }
        // An area whose link gives no address is still written, as nohref, rather than dropped.
        CString linkText(u"nohref");
        if (link) {
            CString href, target, attributes;
            if (ResolveHyperlink(link, href, target, attributes, area.action.get(), false, false) &&
                !href.IsEmpty()) {
                linkText.Format(u"href=\"%s\"", EscapeForContext(href, EscapeContext::Url, codePage, GetWarnings()));
                // ResolveHyperlink starts the text with a space when it holds a target, but not
                // when it holds an access key alone, so the separator is added only where it is
                // lacking. The text is already escaped.
                if (!attributes.IsEmpty())
                    linkText += CString(attributes.GetAt(0) == u' ' ? u"" : u" ") + attributes;
            }
        }
        const CString title = area.text.IsEmpty() ? CString() : area.text;
        std::size_t at = 0;
        for (int count : area.polygon.GetCounts()) {
            std::vector<CPoint> points(area.polygon.GetPoints().begin() + at,
                                       area.polygon.GetPoints().begin() + at + count);
            // Moved on before the first continue, or a skipped contour would leave the next one
            // reading the wrong points.
            at += count;
            if (points.size() < 3)
                continue;
            CRect box(points[0].x, points[0].y, points[0].x, points[0].y);
            for (const CPoint& point : points)
                box = CRect(std::min(box.left, point.x), std::min(box.top, point.y), std::max(box.right, point.x),
                            std::max(box.bottom, point.y));
            // A quarter of the box's shorter side: a 40 by 12 contour gives 3, a 3 by 50 one gives
            // 0. The box comes from the points before cleaning, so a rectangle keeps its full
            // extent.
            const int tolerance = std::max<int>(0, std::min(box.Width(), box.Height()) / 4);
            points.resize(V2DGeometry::Clean(points.data(), static_cast<int>(points.size()), tolerance, 0));
            if (IsRectanglePolygon(points)) {
                body->WriteFormat(u"<area shape=\"rect\" coords=\"%d,%d,%d,%d\"", box.left, box.top, box.right,
                                  box.bottom);
            } else {
                // The poly shape closes itself, so a repeated first point is dropped. A contour
                // left with fewer than three points has no surface and gets no tag.
                if (points.size() > 1 && points.front() == points.back())
                    points.pop_back();
                if (points.size() < 3)
                    continue;
                QString coords;
                for (const CPoint& point : points)
                    coords += QStringLiteral("%1%2,%3").arg(coords.isEmpty() ? QString() : QStringLiteral(","))
                                  .arg(point.x)
                                  .arg(point.y);
                body->WriteFormat(u"<area shape=\"poly\" coords=\"%s\"", CString(coords));
            }
            body->WriteFormat(u" %s alt=\"\"", linkText);
            if (!title.IsEmpty())
                body->WriteFormat(u" title=\"%s\"", EscapeForContext(title, EscapeContext::Attribute, codePage));
            if (area.source)
                body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(area.source),
                                                kPlacementInLink, const_cast<DrawObject*>(area.source),
                                                CString());
            body->Write(CString(u">\r\n"));
        }
    }
    body->LowerIndent();
    body->Write(CString(u"</map>\r\n"));
    return name;
}
