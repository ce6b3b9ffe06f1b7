#pragma once

// PDF files written with Qt's writer, for the PDF tests and fuzz seeds.

#include <QBuffer>
#include <QColor>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <vector>

namespace PdfFiles {

struct Page
{
    QSizeF size; // points
    QRectF fill; // points, from the top-left corner
    QColor colour;
};

inline QByteArray Write(const std::vector<Page>& pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF());
        writer.setPageSize(QPageSize(pages.front().size, QPageSize::Point));
        QPainter painter(&writer);
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageSize(QPageSize(pages[i].size, QPageSize::Point));
                writer.newPage();
            }
            painter.fillRect(pages[i].fill, pages[i].colour);
        }
    }
    buffer.close();
    return bytes;
}

} // namespace PdfFiles
