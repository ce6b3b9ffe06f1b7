// Writes the pictures the JavaScript galleries ship: 15 button sets of 16
// buttons, 15 loading pictures and the lightbox's seven, each drawn from
// our own SVG glyphs (a subset: paths of M, L and Z, and circles), and the
// editor's pictures of the eleven gallery types and of its two kinds.
//
//   make_gallery_buttons <svg folder> <gallery folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "platform/gdi/bitmaps/GifFileWriter.h"

namespace {

// The glyph of an SVG file in its 24 by 24 view box; empty when unreadable.
QPainterPath ReadGlyph(const QString& path)
{
    // A file that cannot be opened gives the empty path, which main counts as a failure for the
    // button glyphs.
    QFile file(path);
    QPainterPath glyph;
    if (!file.open(QIODevice::ReadOnly))
        return glyph;
    QXmlStreamReader xml(&file);
    // Splits path data into the three letters and numbers, passing over spaces and commas: "M4,5
    // L-6 7Z" gives M, 4, 5, L, -6, 7, Z. Any other letter is passed over too while its numbers
    // are still taken as points, so the glyphs must keep to absolute M, L and Z.
    static const QRegularExpression token(QStringLiteral("[MLZ]|-?[0-9.]+"));
    // readNextStartElement also gives false at a closing tag, so atEnd decides whether the file is
    // over. A parse error makes atEnd true as well; the shapes read up to there are then returned.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) {
            xml.readNext();
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("path")) {
            // Both start afresh for each path element, so an odd number left over from one path
            // cannot pair up with the next.
            QChar command;
            QList<double> numbers;
            auto it = token.globalMatch(attributes.value(QLatin1String("d")).toString());
            while (it.hasNext()) {
                const QString part = it.next().captured(0);
                if (part == QLatin1String("Z")) {
                    glyph.closeSubpath();
                } else if (part == QLatin1String("M") || part == QLatin1String("L")) {
                    // The letter is only remembered here; it takes effect when two numbers have
                    // come in.
                    command = part.front();
                } else {
                    numbers << part.toDouble();
                    if (numbers.size() == 2) {
                        if (command == u'M')
                            glyph.moveTo(numbers[0], numbers[1]);
                        else
                            glyph.lineTo(numbers[0], numbers[1]);
                        // In SVG, further pairs after a move are lines: "M 1 2 3 4" moves to (1,
                        // 2) and draws a line to (3, 4). Without this line the second pair would
                        // be another move and the outline would be lost.
                        command = u'L';
                        numbers.clear();
                    }
                }
            }
        } else if (xml.name() == QLatin1String("circle")) {
            // A missing attribute reads as 0, so a circle without a radius adds no visible area.
            const double r = attributes.value(QLatin1String("r")).toDouble();
            glyph.addEllipse(QPointF(attributes.value(QLatin1String("cx")).toDouble(),
                                     attributes.value(QLatin1String("cy")).toDouble()),
                             r, r);
        }
        xml.readNext();
    }
    return glyph;
}

// A clear picture of the side, painted in the glyphs' 24 by 24 units.
QImage Paint(int side, const std::function<void(QPainter&)>& draw)
{
    // Starts clear, so what the drawing leaves out stays transparent in the PNG and GIF files.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Callers always draw in 24 units whatever the side: at 38 pixels one unit is about 1.58
    // pixels, and the button's disc of 22 units comes to about 35.
    painter.scale(side / 24.0, side / 24.0);
    painter.setPen(Qt::NoPen);
    draw(painter);
    return image;
}

// A round button of the set's colour with the glyph in white; lighter
// under the mouse.
QImage Button(const QPainterPath& glyph, QColor colour, bool over, int side)
{
    return Paint(side, [&](QPainter& painter) {
        // lighter(140) multiplies the brightness by 1.4, so 0x202020 goes from 32 to about 45 in
        // each channel. Pure black would stay black, and its two pictures would look alike.
        painter.setBrush(over ? colour.lighter(140) : colour);
        // One unit is left free on each side, so that the smoothed edge of the disc is not cut off
        // by the picture's border.
        painter.drawEllipse(QRectF(1, 1, 22, 22));
        painter.setBrush(Qt::white);
        painter.drawPath(glyph);
    });
}

// The glyph alone in the colour, turned by the angle.
QImage Glyph(const QPainterPath& glyph, QColor colour, double angle, int side)
{
    return Paint(side, [&](QPainter& painter) {
        // The painter applies these to a point from the last to the first: the centre (12, 12)
        // goes to the origin, the turn is made, and the centre goes back. At 90 degrees the point
        // (12, 0) lands on (24, 12). Rotating alone would turn about the top left corner and swing
        // the glyph out of the picture.
        painter.translate(12, 12);
        painter.rotate(angle);
        painter.translate(-12, -12);
        painter.setBrush(colour);
        painter.drawPath(glyph);
    });
}

bool WritePng(const QImage& image, const QString& path)
{
    // The folder comes first, as save does not make it; if mkpath fails, no save is tried.
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG");
}

// GIF: the colours of the picture's opaque pixels, at most 255, and one
// transparent entry.
bool WriteGif(const QImage& image, const QString& path)
{
    // Entry 0 is the clear one, so the picture's own colours start at 1, and 255 of them fill up
    // the 256 that a GIF colour table can hold.
    QVector<QRgb> palette{qRgba(0, 0, 0, 0)};
    // Leaves the premultiplied form: a half transparent white pixel is held there as a mid gray
    // and becomes white again here, so the palette gets the colour that was painted.
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb pixel = plain.pixel(x, y);
            // The alpha is dropped, so one colour at several strengths of a smoothed edge takes a
            // single entry. qRgb sets alpha to 255, which keeps opaque black distinct from the
            // clear entry 0; the contains test below relies on that.
            const QRgb opaque = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            if (qAlpha(pixel) >= 128 && palette.size() < 256 && !palette.contains(opaque))
                palette << opaque;
        }
    QByteArray bytes;
    // Encoded in memory before any folder or file is touched, so a failed encoding leaves nothing
    // on the disk.
    if (!VorelGDI::GifFileWriter::Encode(plain, palette, 0, bytes) || !QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    // A short write counts as a failure too, not only a file that cannot be opened.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One slideshow type's look, in the pixels of a 390 by 310 gallery, as
// its defaults lay it out.
struct SlideLook
{
    // Where the large photo lies. Caption and navigation bar take their left edge and width from
    // it, so they move along when it leaves room for thumbnails, as in the fourth row.
    QRect image;
    bool thumbs;
    bool vertical;
    // The corner of the first thumbnail, how many there are, the side of each square and the gap
    // between two. In the first row the step is 40 + 10 = 50, so the thumbnails start at 30, 80,
    // 130, 180 and 230.
    int thumbLeft, thumbTop, count, size, space;
    // The colours here are written without alpha; QColor made from a QRgb ignores that part and is
    // opaque.
    QRgb border;
    bool navBar;
    // This and the colour below it are read only when navBar is set.
    bool navAtTop;
    QRgb navColour;
    bool caption;
    // Without a band the caption's line is drawn in a light colour straight on the photo, and
    // captionColour is not read.
    bool captionBand;
    QRgb captionColour;
};

// Indexed by the gallery type, 0 to 6. TypePicture tests for type <= 6 before it reads the table,
// so the two have to change together.
const SlideLook kSlideLooks[7] = {
    {{0, 0, 390, 310}, true, false, 30, 205, 5, 40, 10, 0x000000, false, false, 0, false, false, 0},
    {{0, 0, 390, 310}, false, false, 0, 0, 0, 0, 0, 0, false, false, 0, false, false, 0},
    {{0, 0, 390, 310}, false, false, 0, 0, 0, 0, 0, 0, true, false, 0x000000, true, true, 0xffffff},
    {{63, 0, 327, 310}, true, true, 10, 20, 4, 40, 15, 0xbf0000, true, false, 0xbf0000, true, true, 0xbf0000},
    {{0, 0, 390, 310}, true, true, 325, 30, 5, 40, 10, 0xffee00, false, false, 0, true, false, 0},
    {{0, 0, 390, 310}, true, false, 30, 5, 5, 40, 5, 0xffffff, true, true, 0xffffff, false, false, 0},
    {{0, 0, 390, 310}, true, false, 30, 205, 5, 40, 10, 0x000000, true, true, 0xffffff, true, true, 0xffffff},
};

// A landscape photo in the rectangle: sky, sun and hill.
void DrawPhoto(QPainter& painter, const QRectF& area, int seed)
{
    // The clip, pen and brush set below must not reach the caller: with the clip left on, the
    // frame of the next thumbnail would be cut to the photo before it.
    painter.save();
    painter.setClipRect(area);
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    // The seed gives each photo its own hues. The modulo keeps them below 360, the range fromHsv
    // accepts: seed 7 gives 200 + 161 = 361 and so hue 1.
    sky.setColorAt(0, QColor::fromHsv((200 + seed * 23) % 360, 110, 240));
    sky.setColorAt(1, QColor::fromHsv((190 + seed * 23) % 360, 40, 255));
    painter.fillRect(area, sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 214, 90));
    // The shorter side sets the sun's size, so it stays round and fits in narrow and wide photos:
    // in 390 by 310 its radius is 0.12 * 310, about 37.
    const double unit = std::min(area.width(), area.height());
    painter.drawEllipse(QPointF(area.left() + area.width() * 0.72, area.top() + area.height() * 0.3), unit * 0.12,
                        unit * 0.12);
    painter.setBrush(QColor::fromHsv((100 + seed * 17) % 360, 150, 150));
    // An ellipse much larger than the photo: it sticks out a fifth of the width on both sides and
    // runs below the bottom edge. The clip leaves only its top, which begins at 62 percent of the
    // height, as the hill.
    painter.drawEllipse(QRectF(area.left() - area.width() * 0.2, area.top() + area.height() * 0.62, area.width() * 1.4,
                               area.height() * 0.9));
    painter.restore();
}

// The editor's picture of a gallery type: a miniature of the gallery.
// Two rows of three framed photos, the first at first, each next one step on.
void DrawPhotoGrid(QPainter& painter, const QRectF& first, const QPointF& step, double frame)
{
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            // The step runs from corner to corner, so it has to exceed the photo's size plus two
            // frames. The gallery page uses 125 for photos 90 wide with frames of 3, which leaves
            // 29 free.
            const QRectF cell = first.translated(column * step.x(), row * step.y());
            // The gray is laid under the whole cell and the photo painted over it, so only the rim
            // remains as a frame.
            painter.fillRect(cell.adjusted(-frame, -frame, frame, frame), QColor(0x90, 0x90, 0x90));
            DrawPhoto(painter, cell, row * 3 + column);
        }
}

// The editor's two kind cells: a Flash gallery as a strip of film that
// plays, a JavaScript gallery as a page of thumbnails with its script's
// angle brackets.
QImage KindPicture(bool flash)
{
    QImage picture(100, 100, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (flash) {
        painter.fillRect(QRect(4, 14, 92, 72), QColor(0x26, 0x26, 0x26));
        // The film's holes: eight from x = 8 in steps of 11, the last ending at 91 inside the
        // strip's edge at 96. The two rows lie above and below the photo, which takes y from 27 to
        // 73.
        for (int i = 0; i < 8; ++i) {
            painter.fillRect(QRect(8 + i * 11, 17, 6, 6), QColor(0xf4, 0xf4, 0xf4));
            painter.fillRect(QRect(8 + i * 11, 77, 6, 6), QColor(0xf4, 0xf4, 0xf4));
        }
        DrawPhoto(painter, QRectF(10, 27, 80, 46), 3);
        painter.setPen(Qt::NoPen);
        // Slightly transparent, so the photo shows through the disc of the play sign.
        painter.setBrush(QColor(255, 255, 255, 220));
        painter.drawEllipse(QPointF(50, 50), 14, 14);
        painter.setBrush(QColor(0x26, 0x26, 0x26));
        painter.drawPolygon(QPolygonF{QPointF(45, 42), QPointF(58, 50), QPointF(45, 58)});
        return picture;
    }
    painter.fillRect(QRect(6, 10, 88, 80), QColor(0x90, 0x90, 0x90));
    painter.fillRect(QRect(7, 11, 86, 12), QColor(0xd8, 0xd8, 0xd8));
    painter.setPen(Qt::NoPen);
    // The three round buttons in the title bar of a window, at x = 13, 20 and 27.
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(QColor(i == 0 ? 0xd0504a : i == 1 ? 0xe0b040 : 0x50a050));
        painter.drawEllipse(QPointF(13 + i * 7, 17), 2.5, 2.5);
    }
    painter.fillRect(QRect(7, 23, 86, 66), Qt::white);
    // The photos end at y = 71, which leaves the lower part of the page, down to 89, for the
    // brackets and the slash between them.
    DrawPhotoGrid(painter, QRectF(14, 29, 20, 18), QPointF(25, 24), 1);
    painter.setPen(QPen(QColor(0x20, 0x50, 0xa0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF{QPointF(36, 76), QPointF(28, 81), QPointF(36, 86)});
    painter.drawPolyline(QPolygonF{QPointF(64, 76), QPointF(72, 81), QPointF(64, 86)});
    painter.drawLine(QPointF(54, 75), QPointF(46, 87));
    return picture;
}

// Takes types 0 to 10: the first seven are slideshows drawn from kSlideLooks, the others pages of
// thumbnails that differ in what a click opens. Everything after the scaling is given in the
// gallery's own 390 by 310 pixels.
QImage TypePicture(int type)
{
    QImage picture(100, 100, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 390 by 310 gallery, 96 pixels wide, centred.
    const double scale = 96.0 / 390.0;
    // Moved before scaling, so these are pixels of the picture: 310 * 96 / 390 is about 76, which
    // leaves about 12 above and below. After the scaling the same offsets would shrink to a
    // quarter.
    painter.translate(2, (100 - 310 * scale) / 2);
    painter.scale(scale, scale);
    painter.fillRect(QRect(0, 0, 390, 310), QColor(0x30, 0x30, 0x30));
    if (type <= 6) {
        const SlideLook& look = kSlideLooks[type];
        // The photo goes first because thumbnails, caption and bar may lie on top of it.
        DrawPhoto(painter, look.image, type);
        if (look.thumbs)
            for (int i = 0; i < look.count; ++i) {
                const int step = i * (look.size + look.space);
                // The step goes down for a vertical strip and to the right for the other kind; the
                // fixed coordinate comes from the table.
                const QRect thumb = look.vertical ? QRect(look.thumbLeft, look.thumbTop + step, look.size, look.size)
                                                  : QRect(look.thumbLeft + step, look.thumbTop, look.size, look.size);
                painter.fillRect(thumb.adjusted(-3, -3, 3, 3), QColor(look.border));
                DrawPhoto(painter, thumb, type + i + 1);
            }
        if (look.caption) {
            // QRect's bottom is the last row inside, 309 for a height of 310, so the band covers
            // 269 to 304. The bar below starts at 229 and ends at 264, just above it, so that a
            // type with both shows both.
            const QRect band(look.image.left(), look.image.bottom() - 40, look.image.width(), 36);
            if (look.captionBand)
                painter.fillRect(band, QColor(look.captionColour));
            painter.fillRect(QRect(band.left() + 16, band.top() + 14, band.width() / 2, 8),
                             look.captionBand ? QColor(0x505050) : QColor(0xeae597));
        }
        if (look.navBar) {
            const QRect bar(look.image.left(), look.navAtTop ? 0 : look.image.bottom() - 80, look.image.width(), 36);
            QColor colour(look.navColour);
            colour.setAlpha(200);
            painter.fillRect(bar, colour);
            // Dark arrows on a light bar and white ones on a dark bar. White has a gray value of
            // 255 and gets the dark arrows; 0xbf0000 comes to 65 and gets white ones.
            const QColor glyph = qGray(look.navColour) > 128 ? QColor(0x303030) : Qt::white;
            painter.setPen(Qt::NoPen);
            painter.setBrush(glyph);
            for (int i = 0; i < 4; ++i) {
                // The arrows stand 34 apart, the first 24 from the bar's left edge.
                const QPointF at(bar.left() + 24 + i * 34, bar.center().y());
                painter.drawPolygon(QPolygonF{at + QPointF(-8, -10), at + QPointF(10, 0), at + QPointF(-8, 10)});
            }
        }
        // This type's row in the table has no thumbnails, caption or bar, so the play sign,
        // centred at (195, 155), is all that tells it from a plain photo.
        if (type == 1) {
            // It plays by itself.
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 220));
            painter.drawEllipse(QPointF(195, 155), 44, 44);
            painter.setBrush(QColor(0x30, 0x30, 0x30));
            painter.drawPolygon(QPolygonF{QPointF(180, 130), QPointF(220, 155), QPointF(180, 180)});
        }
    } else {
        painter.fillRect(QRect(0, 0, 390, 310), Qt::white);
        DrawPhotoGrid(painter, QRectF(25, 30, 90, 90), QPointF(125, 130), 3);
        // What a click opens: the page itself, a new window each time, one
        // window again and again, or the lightbox over the page.
        painter.setPen(QPen(QColor(0x20, 0x50, 0xa0), 10));
        // The white fill matters for the windows below: each covers what lies under it, photos and
        // earlier windows alike.
        painter.setBrush(Qt::white);
        switch (type) {
        case 7:
            painter.drawLine(QPointF(255, 285), QPointF(345, 285));
            painter.drawLine(QPointF(320, 265), QPointF(345, 285));
            painter.drawLine(QPointF(320, 305), QPointF(345, 285));
            break;
        case 8:
            for (int i = 0; i < 3; ++i)
                painter.drawRect(QRectF(230 + i * 30, 200 + i * 25, 90, 60));
            break;
        case 9:
            painter.drawRect(QRectF(270, 220, 100, 75));
            // Qt counts arc angles in sixteenths of a degree, hence the factors: from 30 degrees
            // through 280, which leaves the ring open for 80.
            painter.drawArc(QRectF(215, 235, 45, 45), 30 * 16, 280 * 16);
            break;
        default:
            // Type 10, the lightbox: the half transparent black dims the page already drawn, and
            // the white box then goes over it at full strength. Drawn the other way round, the box
            // would be dimmed too.
            painter.fillRect(QRect(0, 0, 390, 310), QColor(0, 0, 0, 150));
            painter.setPen(Qt::NoPen);
            painter.fillRect(QRect(85, 55, 220, 200), Qt::white);
            // Leaves 10 free at the top and sides of the box and 30 below the photo.
            DrawPhoto(painter, QRect(95, 65, 200, 160), 4);
            break;
        }
    }
    return picture;
}

} // namespace

int main(int argc, char** argv)
{
    // Made before the arguments are counted: Qt takes its own options out of argc and argv, so the
    // check sees just the two folders.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_gallery_buttons <svg folder> <gallery folder>\n");
        return 2;
    }
    const QDir svg(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    auto glyph = [&](const char* name) { return ReadGlyph(svg.filePath(QString::fromLatin1(name) + ".svg")); };
    // Each name is both the SVG file to read and a part of the picture's file name, so renaming a
    // glyph renames what is shipped.
    const char* const buttons[] = {"rewind", "previous", "play", "pause", "next", "forward", "up", "down"};
    // Silhouette, Cobalt, Emerald, Tangerine, Scarlet, Wimbledon, Ash, Sky,
    // Strawberry, Clementine, Beetle Juice, Aquamarine, Onyx, Quartz,
    // Mediterranean.
    const QRgb sets[15] = {0x202020, 0x0047ab, 0x2e8b57, 0xf28500, 0xc81d11, 0x4b2d73, 0x8a8d8f, 0x5aa9e6,
                           0xd1345b, 0xe96e00, 0x5d8c2a, 0x3fbfa0, 0x353839, 0x9b93c9, 0x2a7ab0};
    // Collects the outcome of the whole run. In the statements below the work stands to the left
    // of "&& good", so it is still done after a failure; the other way round, the first failure
    // would skip each later picture.
    bool good = true;
    for (int set = 0; set < 15; ++set)
        for (int over = 0; over < 2; ++over)
            for (const char* name : buttons) {
                const QPainterPath shape = glyph(name);
                // A missing or unreadable glyph fails the run, though the button is still written
                // as a bare disc.
                good = !shape.isEmpty() && good;
                // Set 0, "play" and the mouse over it give
                // jscript/buttons/buttons_0/tzgallery_play_over_0.png; without the mouse the
                // "_over" falls away.
                const QString file = QStringLiteral("jscript/buttons/buttons_%1/tzgallery_%2%3_%1.png")
                                         .arg(set)
                                         .arg(QString::fromLatin1(name), over ? QStringLiteral("_over") : QString());
                good = WritePng(Button(shape, QColor(sets[set]), over, 24), out.filePath(file)) && good;
            }
    // Marble, Flower, Juggler, Mysteron and Barber, each black, gray and white.
    const QPainterPath loading = glyph("loading");
    const QRgb tones[3] = {0x000000, 0x808080, 0xffffff};
    // The remainder picks the tone and the quotient the turn: number 7 is 7 % 3 = 1, gray, and 7 /
    // 3 = 2, turned by 36 degrees. The five designs thus differ only in their angle, 0 to 72.
    for (int animation = 0; animation < 15; ++animation)
        good = WriteGif(Glyph(loading, QColor(tones[animation % 3]), (animation / 3) * 18.0, 38),
                        out.filePath(QStringLiteral("jscript/buttons/tzgallery_preloader_%1.gif").arg(animation))) &&
               good;
    // File and glyph are named apart because they differ: "lightbox_prev" is drawn from
    // "previous", and a plain picture shares its glyph with the one for the mouse over it.
    struct Lightbox
    {
        const char* file;
        const char* glyph;
        bool over;
    };
    const Lightbox lightbox[] = {{"lightbox_close", "close", false}, {"lightbox_close_over", "close", true},
                                 {"lightbox_next", "next", false},   {"lightbox_next_over", "next", true},
                                 {"lightbox_prev", "previous", false}, {"lightbox_prev_over", "previous", true}};
    for (const Lightbox& entry : lightbox)
        good = WriteGif(Button(glyph(entry.glyph), QColor(0x303030), entry.over, 30),
                        out.filePath(QStringLiteral("jscript/TZLightBox/%1.gif").arg(QString::fromLatin1(entry.file)))) &&
               good;
    good = WriteGif(Glyph(loading, QColor(0x606060), 0, 32), out.filePath(QStringLiteral("jscript/TZLightBox/lightbox_load.gif"))) &&
           good;
    // The upper end has to match TypePicture, whose default branch would draw any higher type as
    // another lightbox.
    for (int type = 0; type <= 10; ++type)
        good = WritePng(TypePicture(type), out.filePath(QStringLiteral("jscript/JScriptGallery_%1.png").arg(type))) &&
               good;
    good = WritePng(KindPicture(true), out.filePath(QStringLiteral("common/FlashPhotoGallery.png"))) && good;
    good = WritePng(KindPicture(false), out.filePath(QStringLiteral("common/JScriptPhotoGallery.png"))) && good;
    // The Flash galleries' folders, which hold no files of ours.
    for (const char* folder : {"flash", "slideshow"})
        good = QDir().mkpath(out.filePath(QString::fromLatin1(folder))) && good;
    // One message for the whole run, a missing button glyph included; it does not say which
    // picture failed.
    if (!good)
        std::fprintf(stderr, "make_gallery_buttons: a picture could not be written\n");
    // The exit code 1 lets the build notice the failure, although the pictures that did succeed
    // are in the folder.
    return good ? 0 : 1;
}
