// Writes the pictures the JavaScript galleries ship: 15 button sets of 16
// buttons, 15 loading pictures and the lightbox's seven, each drawn from
// our own SVG glyphs (a subset: paths of M, L and Z, and circles).
//
//   make_gallery_buttons <svg folder> <gallery folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cstdio>
#include <functional>

#include "platform/gdi/bitmaps/GifFileWriter.h"

namespace {

// The glyph of an SVG file in its 24 by 24 view box; empty when unreadable.
QPainterPath ReadGlyph(const QString& path)
{
    QFile file(path);
    QPainterPath glyph;
    if (!file.open(QIODevice::ReadOnly))
        return glyph;
    QXmlStreamReader xml(&file);
    static const QRegularExpression token(QStringLiteral("[MLZ]|-?[0-9.]+"));
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) {
            xml.readNext();
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("path")) {
            QChar command;
            QList<double> numbers;
            auto it = token.globalMatch(attributes.value(QLatin1String("d")).toString());
            while (it.hasNext()) {
                const QString part = it.next().captured(0);
                if (part == QLatin1String("Z")) {
                    glyph.closeSubpath();
                } else if (part == QLatin1String("M") || part == QLatin1String("L")) {
                    command = part.front();
                } else {
                    numbers << part.toDouble();
                    if (numbers.size() == 2) {
                        if (command == u'M')
                            glyph.moveTo(numbers[0], numbers[1]);
                        else
                            glyph.lineTo(numbers[0], numbers[1]);
                        command = u'L';
                        numbers.clear();
                    }
                }
            }
        } else if (xml.name() == QLatin1String("circle")) {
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
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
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
        painter.setBrush(over ? colour.lighter(140) : colour);
        painter.drawEllipse(QRectF(1, 1, 22, 22));
        painter.setBrush(Qt::white);
        painter.drawPath(glyph);
    });
}

// The glyph alone in the colour, turned by the angle.
QImage Glyph(const QPainterPath& glyph, QColor colour, double angle, int side)
{
    return Paint(side, [&](QPainter& painter) {
        painter.translate(12, 12);
        painter.rotate(angle);
        painter.translate(-12, -12);
        painter.setBrush(colour);
        painter.drawPath(glyph);
    });
}

bool WritePng(const QImage& image, const QString& path)
{
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG");
}

// GIF: the colours of the picture's opaque pixels, at most 255, and one
// transparent entry.
bool WriteGif(const QImage& image, const QString& path)
{
    QVector<QRgb> palette{qRgba(0, 0, 0, 0)};
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb pixel = plain.pixel(x, y);
            const QRgb opaque = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            if (qAlpha(pixel) >= 128 && palette.size() < 256 && !palette.contains(opaque))
                palette << opaque;
        }
    QByteArray bytes;
    if (!VorelGDI::GifFileWriter::Encode(plain, palette, 0, bytes) || !QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_gallery_buttons <svg folder> <gallery folder>\n");
        return 2;
    }
    const QDir svg(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    auto glyph = [&](const char* name) { return ReadGlyph(svg.filePath(QString::fromLatin1(name) + ".svg")); };
    const char* const buttons[] = {"rewind", "previous", "play", "pause", "next", "forward", "up", "down"};
    // Silhouette, Cobalt, Emerald, Tangerine, Scarlet, Wimbledon, Ash, Sky,
    // Strawberry, Clementine, Beetle Juice, Aquamarine, Onyx, Quartz,
    // Mediterranean.
    const QRgb sets[15] = {0x202020, 0x0047ab, 0x2e8b57, 0xf28500, 0xc81d11, 0x4b2d73, 0x8a8d8f, 0x5aa9e6,
                           0xd1345b, 0xe96e00, 0x5d8c2a, 0x3fbfa0, 0x353839, 0x9b93c9, 0x2a7ab0};
    bool good = true;
    for (int set = 0; set < 15; ++set)
        for (int over = 0; over < 2; ++over)
            for (const char* name : buttons) {
                const QPainterPath shape = glyph(name);
                good = !shape.isEmpty() && good;
                const QString file = QStringLiteral("jscript/buttons/buttons_%1/tzgallery_%2%3_%1.png")
                                         .arg(set)
                                         .arg(QString::fromLatin1(name), over ? QStringLiteral("_over") : QString());
                good = WritePng(Button(shape, QColor(sets[set]), over, 24), out.filePath(file)) && good;
            }
    // Marble, Flower, Juggler, Mysteron and Barber, each black, gray and white.
    const QPainterPath loading = glyph("loading");
    const QRgb tones[3] = {0x000000, 0x808080, 0xffffff};
    for (int animation = 0; animation < 15; ++animation)
        good = WriteGif(Glyph(loading, QColor(tones[animation % 3]), (animation / 3) * 18.0, 38),
                        out.filePath(QStringLiteral("jscript/buttons/tzgallery_preloader_%1.gif").arg(animation))) &&
               good;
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
    // The Flash galleries' and the shared folders, which hold no files of ours.
    for (const char* folder : {"flash", "slideshow", "common"})
        good = QDir().mkpath(out.filePath(QString::fromLatin1(folder))) && good;
    if (!good)
        std::fprintf(stderr, "make_gallery_buttons: a picture could not be written\n");
    return good ? 0 : 1;
}
