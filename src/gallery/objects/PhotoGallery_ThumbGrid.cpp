/*
 * Lays the gallery's thumbnails out in a grid and writes that grid as HTML, once for the exported
 * page and once for the preview. Layout turns the image set into cells, and both WriteHtml and
 * BuildPreviewHtml draw from those cells, so page and preview agree on positions. The exported
 * cells differ by gallery type in what a click does, while preview cells carry no link at all.
 * Captions and addresses pass through the two escaping helpers before they enter an attribute. The
 * thumbnail size, spacings and link target are read and written through the attribute table.
 */
#include "gallery/objects/PhotoGallery_ThumbGrid.h"

#include <QByteArray>

#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/GalleryMarkup.h"
#include "gallery/objects/GalleryPropertyRows.h"
#include "gallery/objects/GallerySupportFolders.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "model/AttributeRows.h"
#include "model/links/ScriptText.h"
#include "platform/kernel/AttributeTable.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportPageScripts.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"

// Pairs with DECLARE_SERIAL in the header and supplies the runtime class that GetAttributeTable
// names below.
IMPLEMENT_SERIAL(PhotoGallery_ThumbGrid, PhotoGallery_Base, 0)

namespace {

QString Q(const CString& text)
{
    return text.ToQString();
}

// Attribute values: the exporter's own escaping, so nothing in them can
// leave the attribute.
QString AttributeText(const CString& text)
{
    return Q(EscapeForContext(text, EscapeContext::Attribute, 65001));
}

// For values of src and href. The pop-up's address does not come through here: it sits in a script
// string and is escaped by EscapeScriptText and then AttributeText.
QString Address(const CString& text)
{
    return Q(EscapeForContext(text, EscapeContext::Url, 65001));
}

} // namespace

const AttributeTable<PhotoGallery_ThumbGrid>& PhotoGallery_ThumbGrid::GetAttributeTable()
{
    using namespace Attr;
    using Self = PhotoGallery_ThumbGrid;
    constexpr unsigned kFlags = Property | Copied;
    // Built on the first call and shared by every instance afterwards; the base class's table is
    // chained in, so its attributes stay reachable from this one. The defaults 100, 50, 50 and 3
    // repeat the member initialisers in the header, and the two places have to change together.
    static const AttributeTable<Self> table(RUNTIME_CLASS(PhotoGallery_ThumbGrid),
                                            &PhotoGallery_Base::GetAttributeTable(),
                                            Field(&Self::m_thumbSize, u"ThumbSize", AlwaysInt{}, 100, kFlags),
                                            Field(&Self::m_vertSpace, u"VertSpace", AlwaysInt{}, 50, kFlags),
                                            Field(&Self::m_horizSpace, u"HorizSpace", AlwaysInt{}, 50, kFlags),
                                            Field(&Self::m_linkTarget, u"LinkTarget", AlwaysInt{}, 3, kFlags));
    return table;
}

// Maps types 7, 8, 9 and 10 to link targets 0, 1, 2 and 3. Another type leaves the target as it
// was.
void PhotoGallery_ThumbGrid::ApplyStyleDefaults(int galleryType)
{
    if (galleryType >= 7 && galleryType <= 10)
        m_linkTarget = galleryType - 7;
}

// Places one cell per usable image, left to right and then down. The cells point at the set's own
// images, so they must not outlive them.
std::vector<PhotoGallery_ThumbGrid::Cell> PhotoGallery_ThumbGrid::Layout(const CGalleryObject& set,
                                                                         bool firstTen) const
{
    std::vector<Cell> cells;
    // A cell is the thumbnail size plus one full spacing, which leaves half a spacing on either
    // side of a full-size thumbnail.
    const int colPitch = m_thumbSize + m_horizSpace;
    const int rowPitch = m_thumbSize + m_vertSpace;
    const unsigned width = unsigned(GetWidth());
    int col = 0;
    int rowTop = 0;
    for (const CGalleryImage* image : set.GetImagesInOrder()) {
        if (!image)
            continue;
        // Stopping here, not skipping, relies on the images coming in position order. The limit is
        // on the position, not on the cells placed, so skipped images among the first ten leave
        // fewer than ten cells.
        if (firstTen && image->GetPosition() > 10)
            break;
        // Skipped before the column advances, so an image left out makes no hole in the grid.
        if (!image->IsCached() || image->HasNoExportName())
            continue;
        const int cellLeft = colPitch * col;
        const int cellTop = rowTop;
        ++col;
        // Tests the right edge of the next thumbnail, not of the one being placed. With size 100,
        // spacing 50 and width 500, the edge is 275 after one cell, 425 after two and 575 after
        // three, so a row holds three. As the test follows the placing, a gallery narrower than
        // one thumbnail still gets one per row.
        if (unsigned(colPitch * col + m_horizSpace / 2 + m_thumbSize) > width) {
            rowTop += rowPitch;
            col = 0;
        }
        const CSize thumb = image->GetThumbExportSize();
        // Centres the thumbnail in its cell by its real export size. A 100 by 75 thumbnail in a
        // 150 by 150 cell starts 25 from the left and 37 from the top, the odd pixel going below.
        const int left = cellLeft + (colPitch - thumb.cx) / 2;
        const int top = cellTop + (rowPitch - thumb.cy) / 2;
        cells.push_back({image, CRect(left, top, left + thumb.cx, top + thumb.cy)});
    }
    return cells;
}

void PhotoGallery_ThumbGrid::WriteHtml(PhotoGalleryObject& gallery, HTMLExport& exporter, HTMLExportVisitor&)
{
    // Comes before the type, the rectangle and the layout are read, so the page is written from
    // the state this call leaves.
    gallery.SyncStyleToBounds();
    const int type = gallery.GetGalleryType();
    // The pop-up types call a script function from their onclick and the lightbox type relies on
    // the lightbox's files, so the page has to be told to bring them along.
    if (type == 8 || type == 9)
        exporter.GetPageScripts().utilities = true;
    else if (type == 10)
        exporter.UseLightbox(GetGalleryLightboxDir());
    HTMLExportTarget* body = exporter.GetBodyTarget();
    const CGalleryObject* set = gallery.GetImageSet();
    if (!body || !set)
        return;
    const CString id = GalleryMarkup::ScriptId(gallery.GetObjectID());
    const CString prefix = GalleryMarkup::ImagesPrefix(exporter);
    const CRect& g = GetGalleryRect();
    body->Write(CString(QStringLiteral("<div id=\"tz_gallery_%1\" style=\"position:absolute; left:%2; top:%3; "
                                       "width:%4; height:%5; overflow:hidden;\">\r\n")
                            .arg(Q(id))
                            .arg(g.left)
                            .arg(g.top)
                            .arg(g.Width())
                            .arg(g.Height())));
    for (const Cell& cell : Layout(*set, false)) {
        const CGalleryImage& image = *cell.image;
        const QString caption = AttributeText(image.GetCaption());
        const QString picture = Address(prefix + image.GetExportFileName());
        const QString thumb = Address(prefix + image.GetThumbFileName());
        const CRect& r = cell.rect;
        const QString place = QStringLiteral("position:absolute; left:%1px; top:%2px; width:%3px; height:%4px;")
                                  .arg(r.left)
                                  .arg(r.top)
                                  .arg(r.Width())
                                  .arg(r.Height());
        const QString img = QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" border=\"0\" title=\"%4\" alt=\"%4\">")
                                .arg(thumb)
                                .arg(r.Width())
                                .arg(r.Height())
                                .arg(caption);
        QString line;
        // The handler sits on the cell's div, with no anchor around the picture, hence the pointer
        // cursor in its style.
        if (type == 8 || type == 9) {
            // The window name and address are script strings inside an
            // attribute: escaped for the script, then for the attribute.
            const CString window = type == 9 ? CString(u"GallPop_") + id : CString(u"_blank");
            // Plain numbers, so this part goes into the script string without escaping.
            const CString size = CString(QStringLiteral("width=%1,height=%2")
                                             .arg(image.GetExportSize().cx)
                                             .arg(image.GetExportSize().cy));
            // The script takes the window's name first, then its title.
            const CString call = u"TZImagePopup('" + EscapeScriptText(window) + u"','','" +
                                 EscapeScriptText(prefix + image.GetExportFileName()) + u"','" + size +
                                 u"'); return false;";
            // The texts go in through a single arg call, which does not search inserted text for
            // markers; a percent sign in an address or caption therefore stays as it is.
            line = QStringLiteral("<div onclick=\"%1\" style=\"%2 cursor:pointer;\">%3</div>\r\n")
                       .arg(AttributeText(call), place, img);
        } else if (type == 10) {
            line = QStringLiteral("<div style=\"%1\"><a href=\"%2\" target=\"_self\" rel=\"tzlightbox[%3]\" "
                                  "title=\"%4\">%5</a></div>\r\n")
                       .arg(place, picture, AttributeText(id), caption, img);
        } else {
            line = QStringLiteral("<div style=\"%1\"><a href=\"%2\" target=\"_self\">%3</a></div>\r\n")
                       .arg(place, picture, img);
        }
        body->Write(CString(line));
    }
    body->Write(CString(u"</div>\r\n"));
}

QByteArray PhotoGallery_ThumbGrid::BuildPreviewHtml(const PhotoGalleryObject& gallery, bool scrolling,
                                                    bool black) const
{
    QString text = QStringLiteral("<html>\r\n<head>\r\n<title>Tessary Gallery Preview</title>\r\n\r\n</head>\r\n\r\n");
    text += QStringLiteral("<body bgcolor=\"%1\"%2>\r\n")
                .arg(black ? QStringLiteral("#000000") : QStringLiteral("#ffffff"),
                     scrolling ? QString() : QStringLiteral(" scroll=\"no\""));
    text += QStringLiteral("<div id=\"tz_gallery_1\" style=\"position:absolute; top:0; left:0; width:%1; height:%2; "
                           "overflow:hidden;\">\r\n\r\n")
                .arg(GetWidth())
                .arg(GetHeight());
    // Without an image set the page is still complete, with an empty gallery box. A limited
    // preview passes firstTen to Layout.
    if (const CGalleryObject* set = gallery.GetImageSet())
        for (const Cell& cell : Layout(*set, gallery.IsPreviewLimited())) {
            const CRect& r = cell.rect;
            // Numbers are filled in first and the two free texts last, in one call, so percent
            // signs in them are not taken for markers. The thumbnail's name has no folder prefix
            // here, so the browser looks for it relative to the preview page.
            text += QStringLiteral("<div style=\"position:absolute; left:%1px; top:%2px; width:%3px; height:%4px; "
                                   "cursor:pointer;\"><img src=\"%5\" width=\"%3\" height=\"%4\" border=\"0\" "
                                   "title=\"%6\" alt=\"%6\"></div>\r\n")
                        .arg(r.left)
                        .arg(r.top)
                        .arg(r.Width())
                        .arg(r.Height())
                        .arg(Address(cell.image->GetThumbFileName()), AttributeText(cell.image->GetCaption()));
        }
    text += QStringLiteral("\r\n</div>\r\n</body>\r\n\r\n</html>\r\n\r\n");
    return text.toUtf8();
}

bool PhotoGallery_ThumbGrid::ExchangeProperties(PropertyExchange& ex)
{
    // Run on its own line so that the exchange below happens even when the base reports failure;
    // the result is true when both succeed.
    const bool base = PhotoGallery_Base::ExchangeProperties(ex);
    return Attributes::Exchange(GetAttributeTable(), ex, *this) && base;
}
