#pragma once

// Small writers of Windows metafiles and enhanced metafiles, record by
// record, for the fixtures the metafile tests and fuzz seeds are made of.

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace MetafileWriter {

inline void Put16(QByteArray& out, int v)
{
    out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

inline void Put32(QByteArray& out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

inline quint32 Rgb(int r, int g, int b)
{
    return quint32(r) | (quint32(g) << 8) | (quint32(b) << 16);
}

// A BITMAPINFOHEADER with 24-bit bottom-up bits of the image.
inline QByteArray Dib(const QImage& image)
{
    QByteArray out;
    const int stride = (image.width() * 3 + 3) / 4 * 4;
    Put32(out, 40);
    Put32(out, quint32(image.width()));
    Put32(out, quint32(image.height()));
    Put16(out, 1);
    Put16(out, 24);
    for (int i = 0; i < 6; ++i)
        Put32(out, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            row.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        }
        row.append(QByteArray(stride - row.size(), '\0'));
        out.append(row);
    }
    return out;
}

// Records as 16-bit words (a colour takes two, low first); the header and
// the end record are added by Finish.
class Wmf
{
public:
    explicit Wmf(int objects) : m_objects(objects) {}

    void Record(int function, std::initializer_list<int> words, const QByteArray& tail = {})
    {
        QByteArray params;
        for (int w : words)
            Put16(params, w);
        params.append(tail);
        if (params.size() % 2)
            params.append('\0');
        Put32(m_records, quint32(3 + params.size() / 2));
        Put16(m_records, function);
        m_records.append(params);
        m_largest = std::max<quint32>(m_largest, quint32(3 + params.size() / 2));
    }

    void Window(int x, int y, int w, int h)
    {
        Record(0x020B, {y, x});
        Record(0x020C, {h, w});
    }
    void Pen(int style, int width, quint32 colour)
    {
        Record(0x02FA, {style, width, 0, int(colour & 0xFFFF), int(colour >> 16)});
    }
    void Brush(int style, quint32 colour, int hatch = 0)
    {
        Record(0x02FC, {style, int(colour & 0xFFFF), int(colour >> 16), hatch});
    }
    void Select(int index) { Record(0x012D, {index}); }
    void Rectangle(int l, int t, int r, int b) { Record(0x041B, {b, r, t, l}); }
    void Ellipse(int l, int t, int r, int b) { Record(0x0418, {b, r, t, l}); }
    void Polygon(const std::vector<QPoint>& points)
    {
        QByteArray tail;
        for (const QPoint& p : points) {
            Put16(tail, p.x());
            Put16(tail, p.y());
        }
        Record(0x0324, {int(points.size())}, tail);
    }
    void StretchDib(const QRect& dest, const QImage& image)
    {
        Record(0x0F43,
               {0x0020, 0x00CC, 0, image.height(), image.width(), 0, 0, dest.height(), dest.width(), dest.top(),
                dest.left()},
               Dib(image));
    }

    // With the placeable header giving the box and units per inch.
    QByteArray Finish(const QRect& box, int inch, bool placeable = true) const
    {
        QByteArray records = m_records;
        Put32(records, 3);
        Put16(records, 0);
        QByteArray out;
        if (placeable) {
            Put32(out, 0x9AC6CDD7u);
            Put16(out, 0);
            for (int v : {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()})
                Put16(out, v);
            Put16(out, inch);
            Put32(out, 0);
            Put16(out, 0);
        }
        Put16(out, 1);
        Put16(out, 9);
        Put16(out, 0x300);
        Put32(out, quint32(9 + records.size() / 2));
        Put16(out, m_objects);
        Put32(out, m_largest);
        Put16(out, 0);
        out.append(records);
        return out;
    }

private:
    int m_objects;
    quint32 m_largest = 3;
    QByteArray m_records;
};

// Records as 32-bit values; the header and the end record are added by
// Finish.
class Emf
{
public:
    explicit Emf(int handles) : m_handles(handles) {}

    void Record(quint32 type, std::initializer_list<qint32> values, const QByteArray& tail = {})
    {
        QByteArray body;
        for (qint32 v : values)
            Put32(body, quint32(v));
        body.append(tail);
        while (body.size() % 4)
            body.append('\0');
        Put32(m_records, type);
        Put32(m_records, quint32(8 + body.size()));
        m_records.append(body);
        ++m_count;
    }
    void Float(quint32 type, std::initializer_list<float> values, std::initializer_list<qint32> after = {})
    {
        QByteArray tail;
        for (float f : values) {
            quint32 bits;
            std::memcpy(&bits, &f, 4);
            Put32(tail, bits);
        }
        for (qint32 v : after)
            Put32(tail, quint32(v));
        Record(type, {}, tail);
    }
    void Pen(int index, int style, int width, quint32 colour) { Record(38, {index, style, width, 0, qint32(colour)}); }
    void Brush(int index, int style, quint32 colour, int hatch = 0) { Record(39, {index, style, qint32(colour), hatch}); }
    void Select(qint32 index) { Record(37, {index}); }
    void Rectangle(int l, int t, int r, int b) { Record(43, {l, t, r, b}); }
    void Ellipse(int l, int t, int r, int b) { Record(42, {l, t, r, b}); }
    void StretchDib(const QRect& dest, const QImage& image)
    {
        const QByteArray dib = Dib(image);
        constexpr qint32 headerSize = 80, infoSize = 40;
        Record(81,
               {dest.left(), dest.top(), dest.left() + dest.width(), dest.top() + dest.height(), dest.left(), dest.top(), 0, 0, image.width(),
                image.height(), headerSize, infoSize, headerSize + infoSize, qint32(dib.size() - infoSize), 0,
                0x00CC0020, dest.width(), dest.height()},
               dib);
    }

    // frame in hundredths of a millimetre, for a device of the given pixel
    // and millimetre size.
    QByteArray Finish(const QRect& frame, const QSize& devicePixels, const QSize& deviceMm) const
    {
        QByteArray records = m_records;
        Put32(records, 14);
        Put32(records, 20);
        for (int i = 0; i < 3; ++i)
            Put32(records, i == 2 ? 20 : 0);
        QByteArray out;
        constexpr quint32 headerSize = 88;
        Put32(out, 1);
        Put32(out, headerSize);
        for (int i = 0; i < 4; ++i)
            Put32(out, 0);
        for (int v : {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()})
            Put32(out, quint32(v));
        Put32(out, 0x464D4520u);
        Put32(out, 0x10000);
        Put32(out, quint32(headerSize + records.size()));
        Put32(out, quint32(m_count + 2));
        Put16(out, m_handles);
        Put16(out, 0);
        Put32(out, 0);
        Put32(out, 0);
        Put32(out, 0);
        Put32(out, quint32(devicePixels.width()));
        Put32(out, quint32(devicePixels.height()));
        Put32(out, quint32(deviceMm.width()));
        Put32(out, quint32(deviceMm.height()));
        out.append(records);
        return out;
    }

private:
    int m_handles;
    int m_count = 0;
    QByteArray m_records;
};

// The fixtures the metafile tests and fuzz seeds share.
inline QImage TwoByTwo()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 255, 0));
    image.setPixel(1, 0, qRgb(0, 255, 255));
    image.setPixel(0, 1, qRgb(255, 0, 255));
    image.setPixel(1, 1, qRgb(0, 0, 0));
    return image;
}

// 200 x 100 units: a red square with a blue border, a cross-hatched green
// ellipse, a red triangle without border and a small bitmap.
inline QByteArray SampleWmf(bool placeable = true)
{
    Wmf wmf(4);
    wmf.Window(0, 0, 200, 100);
    wmf.Pen(0, 4, Rgb(0, 0, 255));
    wmf.Brush(0, Rgb(255, 0, 0));
    wmf.Select(0);
    wmf.Select(1);
    wmf.Rectangle(10, 10, 90, 90);
    wmf.Brush(2, Rgb(0, 160, 0), 4);
    wmf.Select(2);
    wmf.Ellipse(110, 10, 190, 60);
    wmf.Pen(5, 0, 0);
    wmf.Select(3);
    wmf.Select(1);
    wmf.Polygon({{120, 95}, {150, 65}, {180, 95}});
    wmf.StretchDib(QRect(92, 40, 16, 16), TwoByTwo());
    return wmf.Finish(QRect(0, 0, 200, 100), 1000, placeable);
}

// 200 x 100 device pixels under an anisotropic mapping of 1000 x 500
// logical units: a red square, a blue ellipse filled as a path under a
// world translation, a green rectangle clipped to the top half, a bitmap,
// a cross-hatched box on its white background.
inline QByteArray SampleEmf()
{
    Emf emf(6);
    emf.Record(17, {8});
    emf.Record(9, {1000, 500});
    emf.Record(11, {200, 100});
    emf.Pen(1, 0, 20, Rgb(0, 0, 255));
    emf.Brush(2, 0, Rgb(255, 0, 0));
    emf.Brush(3, 0, Rgb(0, 0, 255));
    emf.Brush(4, 0, Rgb(0, 160, 0));
    emf.Select(1);
    emf.Select(2);
    emf.Rectangle(50, 50, 450, 450);
    emf.Record(33, {});
    emf.Float(35, {1, 0, 0, 1, 500, 0});
    emf.Record(59, {});
    emf.Ellipse(50, 50, 450, 250);
    emf.Record(60, {});
    emf.Select(3);
    emf.Record(62, {0, 0, 0, 0});
    emf.Record(34, {-1});
    emf.Record(33, {});
    emf.Record(30, {0, 0, 1000, 250});
    emf.Select(4);
    emf.Select(qint32(0x80000008u));
    emf.Rectangle(600, 300, 950, 480);
    emf.Rectangle(600, 150, 950, 240);
    emf.Record(34, {-1});
    emf.StretchDib(QRect(460, 200, 80, 80), TwoByTwo());
    emf.Brush(5, 2, Rgb(0, 0, 0), 5);
    emf.Select(5);
    emf.Rectangle(460, 300, 540, 480);
    // Each millimetre has ten pixels: the frame is 20 x 10 mm.
    return emf.Finish(QRect(0, 0, 2000, 1000), QSize(1000, 1000), QSize(100, 100));
}

// A text EPS of 72 x 36 points.
inline QByteArray TextEps()
{
    return "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 72 36\n%%EndComments\nnewpath\nshowpage\n";
}

inline void PutAt(QByteArray& out, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = char((v >> (8 * i)) & 0xFF);
}

// The binary EPS form: PostScript, then the WMF and TIFF previews.
inline QByteArray BinaryEps(const QByteArray& ps, const QByteArray& wmf, const QByteArray& tiff)
{
    QByteArray file("\xC5\xD0\xD3\xC6", 4);
    file.append(QByteArray(26, '\0'));
    PutAt(file, 4, 30);
    PutAt(file, 8, quint32(ps.size()));
    if (!wmf.isEmpty()) {
        PutAt(file, 12, quint32(30 + ps.size()));
        PutAt(file, 16, quint32(wmf.size()));
    }
    if (!tiff.isEmpty()) {
        PutAt(file, 20, quint32(30 + ps.size() + wmf.size()));
        PutAt(file, 24, quint32(tiff.size()));
    }
    return file + ps + wmf + tiff;
}

} // namespace MetafileWriter
