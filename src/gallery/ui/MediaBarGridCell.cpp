/*
 * Draws one picture of the strip, orders it among the others and writes its tooltip. Draw asks the
 * picture for its thumbnail, naming the grid as receiver, then fits it with PictureRect and puts
 * the frame of FrameRect round it; the two share margins that have to agree. The sort key is
 * static, so the grid sets it once for all cells, and IsLess reads ratings and times through the
 * grid's static helpers. The cell owns neither the grid nor the picture.
 */
#include "gallery/ui/MediaBarGridCell.h"

#include <QFontMetrics>
#include <QPainter>

#include "gallery/albums/IImageTag.h"
#include "gallery/albums/IImageTagList.h"
#include "gallery/ui/MediaBarGrid.h"
#include "model/resources/IAlbumImage.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace {

constexpr UINT IDS_MISSING = 3780;
constexpr UINT IDS_NATIVE = 3372;
constexpr UINT IDS_EMBEDDED = 2315;
constexpr UINT IDS_LINKED = 5084;
constexpr UINT IDS_NONE = 3973;
// The first of four consecutive ids: GetToolTip adds 1, 2 and 3 for the lines below the file's.
constexpr UINT IDS_TOOLTIP_FILENAME = 3375;

QString Line(UINT id, const QString& value)
{
    QString format = LoadResString(id).ToQString();
    // Tabs become blanks, whether written as a backslash and a "t" or as the character itself. The
    // value goes in afterwards, so a path such as "D:\trip" keeps its backslash.
    format.replace(QStringLiteral("\\t"), QStringLiteral(" "));
    format.replace(u'\t', u' ');
    return format.replace(QStringLiteral("%s"), value);
}

// The path cut in the middle to at most that many characters.
QString Compact(const QString& path, int most)
{
    if (path.size() <= most)
        return path;
    // Three characters go to the dots. With a limit of 80, 77 are left: 38 from the start and 39
    // from the end, which keeps the file name's tail in view.
    const int keep = most - 3;
    return path.left(keep / 2) + QStringLiteral("...") + path.right(keep - keep / 2);
}

int CompareNoCase(const CString& a, const CString& b)
{
    return a.ToQString().compare(b.ToQString(), Qt::CaseInsensitive);
}

} // namespace

int MediaBarGridCell::s_nSortKey = MediaBarGrid::ByFileName;

MediaBarGridCell::MediaBarGridCell(MediaBarGrid* grid, IAlbumImage* image)
    : CGridCell(grid, true, true), m_pGrid(grid), m_pImage(image)
{
}

MediaBarGridCell::~MediaBarGridCell() = default;

bool MediaBarGridCell::IsLess(const VorelUiGdi::CGridCell& other) const
{
    // The cast holds only while the grid contains no other kind of cell.
    const auto& cell = static_cast<const MediaBarGridCell&>(other);
    const int byPath = CompareNoCase(m_pImage->GetPath(), cell.m_pImage->GetPath());
    if (s_nSortKey == MediaBarGrid::ByRating) {
        const int mine = MediaBarGrid::RatingOf(*m_pImage), theirs = MediaBarGrid::RatingOf(*cell.m_pImage);
        // Higher ratings come first and pictures without one, at -1, after those rated 0 or more.
        // Equal ratings fall back on the path, which keeps the order steady.
        return mine != theirs ? mine > theirs : byPath < 0;
    }
    if (s_nSortKey == MediaBarGrid::ByDateTaken) {
        const qint64 mine = MediaBarGrid::TakenAt(*m_pImage), theirs = MediaBarGrid::TakenAt(*cell.m_pImage);
        // The newest comes first; a picture with no known time counts as 0.
        return mine != theirs ? mine > theirs : byPath < 0;
    }
    return byPath < 0;
}

QRect MediaBarGridCell::PictureRect(const QRect& cell, const QSize& picture)
{
    // Edges as the cell's: left and top inside, right and bottom past.
    const int left = cell.left() + 4, top = cell.top() + 4;
    // A cell of 100 by 100 at the origin runs from 4 to 95, which leaves 91 pixels each way. A
    // picture of 200 by 100 has aspect 2 and gets height 45 at y 49 - 22 = 27.
    const int right = cell.left() + cell.width() - 5, bottom = cell.top() + cell.height() - 5;
    // A height of 0 is taken as 1 to avoid dividing by zero.
    const float aspect = float(picture.width()) / float(std::max(1, picture.height()));
    if (aspect <= 1) {
        const int width = int(aspect * float(bottom - top));
        const int x = (left + right) / 2 - width / 2;
        return QRect(x, top, width, bottom - top);
    }
    const int height = int(float(right - left) / aspect);
    const int y = (top + bottom) / 2 - height / 2;
    return QRect(left, y, right - left, height);
}

QRect MediaBarGridCell::FrameRect(const QRect& picture)
{
    // Four pixels are added at the left and top, five at the right and bottom. A square picture of
    // 91 in a cell of 100 thus gets a frame of exactly 100, the whole cell.
    return QRect(picture.left() - 4, picture.top() - 4, picture.width() + 9, picture.height() + 9);
}

QImage MediaBarGridCell::OnWhite(const QImage& image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Premultiplied channels already hold channel x alpha / 255.
            const int a = qAlpha(row[x]);
            // White shows through by 255 - a: a red of 100 at alpha 128 becomes 100 + 127 = 227. A
            // premultiplied channel is at most its alpha, so the sum can't pass 255.
            row[x] = qRgb(qRed(row[x]) + 255 - a, qGreen(row[x]) + 255 - a, qBlue(row[x]) + 255 - a);
        }
    }
    return out.convertToFormat(QImage::Format_RGB32);
}

void MediaBarGridCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    painter.fillRect(cellRect, Qt::white);
    Kernel::CPtr<VorelGDI::CBitmap> bitmap;
    // A cell without a grid passes null, so no one is named to be told.
    m_pImage->GetThumbnail(bitmap, m_pGrid ? m_pGrid->GetRequester() : nullptr);
    const auto* picture = dynamic_cast<const VorelGDI::CLtBitmap*>(bitmap.get());
    // The cast gives null both for no bitmap and for one of another class, and each ends in the
    // same text.
    if (!picture || picture->GetImage().isNull()) {
        painter.setPen(QColor(255, 0, 0));
        painter.drawText(cellRect, Qt::AlignCenter | Qt::TextSingleLine, LoadResString(IDS_MISSING).ToQString());
        return;
    }
    const QImage& image = picture->GetImage();
    const QRect place = PictureRect(cellRect, image.size());
    const QRect frame = FrameRect(place);
    // Saved so that the smoothing set for the picture ends with it.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, image.hasAlphaChannel() ? OnWhite(image) : image);
    painter.restore();
    QColor topLeft(192, 192, 192), bottomRight(224, 224, 224);
    // The hot colour wins over the selected one.
    if (IsDrawnHot())
        topLeft = bottomRight = QColor(0, 0, 255);
    else if (selected)
        topLeft = bottomRight = QColor(0, 0, 128);
    // These are the last pixels inside the frame: a width of 100 from 0 gives 99.
    const int l = frame.left(), t = frame.top(), r = frame.left() + frame.width() - 1,
              b = frame.top() + frame.height() - 1;
    painter.setPen(topLeft);
    // The top and left lines stop one pixel short, leaving the corners to the bottom and right
    // colour.
    painter.drawLine(l, t, r - 1, t);
    painter.drawLine(l, t, l, b - 1);
    painter.setPen(bottomRight);
    painter.drawLine(l, b, r, b);
    painter.drawLine(r, t, r, b);
    painter.setPen(QColor(192, 192, 192));
    // These edges lie one past the frame, so fr - 2 and fb - 2 run just inside the lines drawn
    // above.
    const int fr = frame.left() + frame.width(), fb = frame.top() + frame.height();
    painter.drawLine(l + 1, fb - 2, fr - 2, fb - 2);
    painter.drawLine(fr - 2, fb - 2, fr - 2, t);
    if (m_bUsed && m_pGrid) {
        const QImage& marker = m_pGrid->GetUsedMarker();
        // Drawn last, over the frame, with its corner on the frame's: a mark of 16 in a frame
        // ending at 100 starts at 84.
        painter.drawImage(QPoint(fr - marker.width(), fb - marker.height()), marker);
    }
}

QString MediaBarGridCell::TagText(IAlbumImage& image)
{
    QStringList tags;
    IImageTagList* list = image.GetTags();
    for (unsigned i = 0; list && i < list->GetCount(); ++i) {
        IImageTag* tag = list->GetAt(i);
        const QString key = tag->GetKey().ToQString();
        // The whole key has to match, so "xmp.rating" is not taken for a tag.
        if (key.compare(u"xmp", Qt::CaseInsensitive) != 0 &&
            key.compare(u"iptc.application2.keywords", Qt::CaseInsensitive) != 0)
            continue;
        // Lowered before the duplicate test, so "Beach,sea" and "BEACH" give "beach, sea".
        const QString value = tag->GetValue().ToQString().toLower();
        if (value.contains(u',')) {
            for (const QString& piece : value.split(u',', Qt::SkipEmptyParts))
                if (!tags.contains(piece))
                    tags.push_back(piece);
        } else if (!value.isEmpty() && !tags.contains(value)) {
            tags.push_back(value);
        }
    }
    return tags.isEmpty() ? LoadResString(IDS_NONE).ToQString() : tags.join(QStringLiteral(", "));
}

QString MediaBarGridCell::GetToolTip() const
{
    const unsigned flags = m_pImage->GetFlags();
    const QString fileLine = Line(IDS_TOOLTIP_FILENAME, Compact(m_pImage->GetPath().ToQString(), 80));
    const QString dpiLine =
        Line(IDS_TOOLTIP_FILENAME + 1, (flags & IAlbumImage::PlaceAt96Dpi) ? QStringLiteral("96")
                                                                           : LoadResString(IDS_NATIVE).ToQString());
    const QString placeLine = Line(IDS_TOOLTIP_FILENAME + 2, LoadResString((flags & IAlbumImage::Embed) ? IDS_EMBEDDED
                                                                                                        : IDS_LINKED)
                                                                 .ToQString());
    QString tagLine = Line(IDS_TOOLTIP_FILENAME + 3, TagText(*m_pImage));
    // No wider than the file's line.
    if (m_pGrid) {
        const QFontMetrics metrics(m_pGrid->font());
        // Measured in the grid's font; a longer tag line is cut with dots at its end. Without a
        // grid there is no font to measure with, and the line stays whole.
        const int width = metrics.boundingRect(QRect(0, 0, 1024, 1024), 0, fileLine).width();
        tagLine = metrics.elidedText(tagLine, Qt::ElideRight, width);
    }
    return fileLine + QStringLiteral("\r\n") + dpiLine + QStringLiteral("\r\n") + placeLine + QStringLiteral("\r\n") +
           tagLine;
}
