// Lays SVG drawings onto PNG canvases for make_gallery_pictures.py.
// Reads lines from stdin: "OUT <file> <width> <height>" starts a canvas
// (transparent), "PUT <x> <y> <width> <height> <svg file>" draws into it.
// Build: g++ -std=c++20 -fPIC render_svg.cpp $(pkg-config --cflags --libs Qt6Gui) -o render_svg
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTextStream in(stdin);
    QImage canvas;
    QString out;
    auto flush = [&] {
        if (!out.isEmpty() && !canvas.save(out, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
            std::exit(1);
        }
    };
    while (!in.atEnd()) {
        const QStringList words = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() == 4 && words[0] == QLatin1String("OUT")) {
            flush();
            out = words[1];
            canvas = QImage(words[2].toInt(), words[3].toInt(), QImage::Format_ARGB32);
            canvas.fill(Qt::transparent);
        } else if (words.size() == 6 && words[0] == QLatin1String("PUT")) {
            QImageReader reader(words[5]);
            reader.setScaledSize(QSize(words[3].toInt(), words[4].toInt()));
            const QImage picture = reader.read();
            if (picture.isNull()) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(words[5]));
                return 1;
            }
            QPainter painter(&canvas);
            painter.drawImage(words[1].toInt(), words[2].toInt(), picture);
        }
    }
    flush();
    return 0;
}
