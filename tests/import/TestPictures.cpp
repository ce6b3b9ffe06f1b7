/*
 * Paints the test pictures and turns them into file bytes. Encode leaves the format to a Qt
 * writer, while EncodeGif and EncodeTga build header and pixels byte by byte, sharing Put16 for
 * their 16-bit fields; BitWriter packs the GIF's codes. GifOfFrames works through files in the
 * folder, since an outside program joins the frames.
 */
#include "TestPictures.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

#include <QBuffer>
#include <QProcess>
#include <QImageWriter>
#include <QPainter>
#include <QVector>

#include <stdexcept>

namespace TestPictures {

QImage Quadrants(int width, int height, bool withAlpha)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Replaces the pixels instead of blending. With the default mode the half transparent red
    // would mix with the white below and come out opaque.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 0, width / 2, height / 2, withAlpha ? QColor(255, 0, 0, 128) : QColor(255, 0, 0));
    // The right and lower parts take what halving leaves over, so an odd size shows no white
    // strip: a width of 5 splits into 2 and 3.
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(0, 255, 0));
    painter.fillRect(0, height / 2, width / 2, height - height / 2, QColor(0, 0, 255));
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, QColor(255, 255, 0));
    return image;
}

QByteArray Encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        throw std::runtime_error(std::string(format) + ": " + writer.errorString().toStdString());
    return bytes;
}

namespace {

// Low byte first, as GIF and TGA both want: 300 goes out as 2C 01.
void Put16(QByteArray& out, int value)
{
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

// Packs codes into bytes from the lowest bit up, as GIF data needs. Putting 256 and then 1 at 9
// bits gives the bytes 00 and 03, with 2 bits still waiting.
class BitWriter
{
public:
    void Put(int code, int width)
    {
        // At most 7 bits wait from the call before, so a 9-bit code fills no more than 16 of the
        // 32.
        m_acc |= quint32(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes += char(m_acc & 0xFF);
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray Finish()
    {
        // The last bits go out as a full byte with zeros above them. The waiting bits are not
        // cleared, so this is for the end of the data only.
        if (m_bits > 0)
            m_bytes += char(m_acc & 0xFF);
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_acc = 0;
    int m_bits = 0;
};

} // namespace

QByteArray EncodeGif(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QVector<QRgb> palette;
    QVector<int> indices;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y) | 0xFF000000u;
            int index = static_cast<int>(palette.indexOf(colour));
            if (index < 0) {
                if (palette.size() == 256)
                    throw std::runtime_error("more than 256 colours");
                index = static_cast<int>(palette.size());
                palette.push_back(colour);
            }
            indices.push_back(index);
        }
    }
    // The header announces 256 colours, so the table has to be full; the entries added here are
    // black.
    palette.resize(256);

    QByteArray out("GIF89a");
    Put16(out, image.width());
    Put16(out, image.height());
    out += char(0xF7); // a global table of 256 colours
    out += char(0);
    out += char(0);
    for (QRgb colour : palette) {
        out += char(qRed(colour));
        out += char(qGreen(colour));
        out += char(qBlue(colour));
    }
    out += char(0x2C);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, image.width());
    Put16(out, image.height());
    out += char(0);
    out += char(8); // minimum code size

    // After a clear a decoder adds an entry for each code but the first, starting at 258, and
    // needs 10 bits once it reaches 512. Runs of 200 codes add at most 199 entries, up to 456, so
    // 9 bits are enough.
    constexpr int clear = 256, end = 257, width = 9, run = 200;
    BitWriter bits;
    for (int i = 0; i < indices.size(); ++i) {
        if (i % run == 0)
            bits.Put(clear, width);
        bits.Put(indices[i], width);
    }
    bits.Put(end, width);
    const QByteArray data = bits.Finish();
    // Each block is led by its length in one byte, so it holds at most 255: 600 bytes go out as
    // 255, 255 and 90. The zero after the loop ends the blocks.
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out += char(block.size());
        out += block;
    }
    out += char(0);
    out += char(0x3B);
    return out;
}

QByteArray EncodeTga(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    // These 12 bytes stay zero but for the image type: no ID text, no colour map and an origin at
    // 0, 0.
    QByteArray out(12, '\0');
    out[2] = 2; // uncompressed true colour
    Put16(out, image.width());
    Put16(out, image.height());
    out += char(24);
    out += char(0x20); // top row first
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y);
            out += char(qBlue(colour));
            out += char(qGreen(colour));
            out += char(qRed(colour));
        }
    }
    // The version 2 footer, without which Qt does not take the file.
    out += QByteArray(8, '\0');
    // The text has 17 characters; the length of 18 takes in the closing zero byte, which belongs
    // to the footer.
    out += QByteArray("TRUEVISION-XFILE.", 18);
    return out;
}

QByteArray GifOfFrames(const TempDir& dir, int frames)
{
    QStringList arguments{QStringLiteral("-delay"), QStringLiteral("10")};
    for (int i = 0; i < frames; ++i) {
        const QString frame = dir.File(QStringLiteral("frame%1.png").arg(i));
        QImage image = TestPictures::Quadrants(20, 16, false);
        // A black pixel moves down the diagonal so that no two frames are equal. This needs i to
        // stay below the height of 16.
        image.setPixel(i, i, qRgb(0, 0, 0));
        EXPECT_TRUE(image.save(frame));
        arguments << frame;
    }
    const QString gif = dir.File(QStringLiteral("made.gif"));
    arguments << gif;
    QProcess convert;
    convert.start(QStringLiteral("convert"), arguments);
    // ASSERT can't be used in a function that returns a value, so after a failure the reading
    // below still runs.
    EXPECT_TRUE(convert.waitForFinished(30000)) << "ImageMagick's convert is needed";
    return ReadAll(gif);
}

} // namespace TestPictures
