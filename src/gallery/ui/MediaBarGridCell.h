#pragma once

#include <QImage>

#include "platform/ui/grids/CGridCell.h"

class IAlbumImage;
class MediaBarGrid;

// One thumbnail of the media bar: the picture fitted into the cell inside a
// frame, the used mark at the frame's corner, "Missing" without a picture.
class MediaBarGridCell : public VorelUiGdi::CGridCell
{
public:
    MediaBarGridCell(MediaBarGrid* grid, IAlbumImage* image);
    ~MediaBarGridCell() override;

    IAlbumImage* GetImage() const { return m_pImage; }
    bool IsUsed() const { return m_bUsed; }
    void SetUsed(bool used) { m_bUsed = used; }
    // The sort order of the grid's current key.
    bool IsLess(const VorelUiGdi::CGridCell& other) const override;
    QString GetToolTip() const override;
    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;

    // Where a picture of that size is drawn in a cell, and the frame round
    // it.
    static QRect PictureRect(const QRect& cellRect, const QSize& picture);
    static QRect FrameRect(const QRect& pictureRect);
    // An alpha picture laid on white, as the cell draws it.
    static QImage OnWhite(const QImage& image);
    // The tooltip's "Tags" text: keywords lower case, each once, comma
    // pieces apart.
    static QString TagText(IAlbumImage& image);

    static int s_nSortKey;

private:
    MediaBarGrid* m_pGrid;
    IAlbumImage* m_pImage;
    bool m_bUsed = false;
};
