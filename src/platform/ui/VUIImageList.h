#pragma once

#include <QColor>
#include <QImage>

#include <vector>

class QPainter;
class QPoint;

// A row of equally sized images for lists and headings, read from the
// program's pictures (":/pictures/<id>.png"); the mask colour becomes
// transparent.
class VUIImageList
{
public:
    VUIImageList() = default;
    VUIImageList(int width, int height, QColor maskColour);

    void Create(int width, int height, QColor maskColour);
    // Adds the picture by resource number, scaled to the list's size;
    // answers its index, or -1 when the picture is not there.
    int AddFromResource(unsigned resourceId);
    // Adds each cell of a strip picture, cells as wide as the list's
    // images; answers how many were added (0 when the picture is not there).
    int AddStripFromResource(unsigned resourceId);
    int Add(const QImage& image);

    int GetImageCount() const { return static_cast<int>(m_Images.size()); }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    // A null image for an index out of range.
    QImage GetImage(int index) const;
    // Nothing for an index out of range.
    void Draw(QPainter& painter, int index, const QPoint& topLeft) const;

private:
    int m_nWidth = 16;
    int m_nHeight = 16;
    QColor m_MaskColour = Qt::white;
    std::vector<QImage> m_Images;
};
