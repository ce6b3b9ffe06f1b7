#pragma once

// PDF files whose pages draw what a content stream says, with a font and
// two small pictures to use: written object by object for exact geometry.

#include <QByteArray>
#include <QList>

#include <vector>

#include "support/HandWrittenPdf.h"

namespace ContentPdf {

struct Page
{
    QByteArray content;
    double width = 300;
    double height = 300;
};

// Quarters of red, green, blue and white; halves of black and yellow.
inline QByteArray Blocks(int width, int height, const QList<QByteArray>& colours)
{
    QByteArray pixels;
    const int across = colours.size() > 2 ? 2 : int(colours.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int block = (y * 2 / height) * across + x * across / width;
            pixels += colours.value(block % int(colours.size()));
        }
    return pixels;
}

// Resources every page has: /F1 Helvetica, /Im1 a 64 by 64 picture of red,
// green, blue and white quarters, /Im2 a 64 by 32 picture of black and
// yellow halves. At 48 points a side (64 pixels at 96 dots per inch) a
// picture's pixels fall on the screen's.
inline QByteArray Write(const std::vector<Page>& pages)
{
    const int firstPage = 6;
    QByteArray kids;
    for (size_t i = 0; i < pages.size(); ++i)
        kids += QByteArray::number(firstPage + int(i) * 2) + " 0 R ";
    const QByteArray picture1 = Blocks(64, 64, {QByteArray("\xFF\x00\x00", 3), QByteArray("\x00\xFF\x00", 3),
                                                QByteArray("\x00\x00\xFF", 3), QByteArray("\xFF\xFF\xFF", 3)});
    QByteArray picture2;
    for (int y = 0; y < 32; ++y)
        picture2 += Blocks(64, 2, {QByteArray("\x00\x00\x00", 3), QByteArray("\xFF\xFF\x00", 3)}).left(64 * 3);
    QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(qsizetype(pages.size())) + " >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Type /XObject /Subtype /Image /Width 64 /Height 64 /ColorSpace /DeviceRGB /BitsPerComponent 8 "
        "/Length " + QByteArray::number(picture1.size()) + " >>\nstream\n" +
            picture1 + "\nendstream",
        "<< /Type /XObject /Subtype /Image /Width 64 /Height 32 /ColorSpace /DeviceRGB /BitsPerComponent 8 "
        "/Length " + QByteArray::number(picture2.size()) + " >>\nstream\n" +
            picture2 + "\nendstream",
    };
    for (size_t i = 0; i < pages.size(); ++i) {
        const Page& page = pages[i];
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + QByteArray::number(page.width) + " " +
                       QByteArray::number(page.height) +
                       "] /Resources << /Font << /F1 3 0 R >> /XObject << /Im1 4 0 R /Im2 5 0 R >> >> /Contents " +
                       QByteArray::number(firstPage + int(i) * 2 + 1) + " 0 R >>";
        objects << "<< /Length " + QByteArray::number(page.content.size()) + " >>\nstream\n" + page.content +
                       "\nendstream";
    }
    return HandWrittenPdf::Write(objects);
}

} // namespace ContentPdf
