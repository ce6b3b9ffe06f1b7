#pragma once

#include <QImage>
#include <QSet>

#include <functional>

#include "gallery/ui/MediaBarFilter.h"
#include "model/resources/IImageCallback.h"
#include "platform/mfc/CString.h"
#include "platform/ui/grids/CGridCtrl.h"

class DornelDoc;
class IAlbum;
class IAlbumImage;

// The media bar's strip of square thumbnails: one cell for each album
// picture that passes the search filter, from the current album or every
// album. Cells follow the strip's height (at most 150 in single-line mode,
// 100 otherwise); pictures the document uses carry a mark.
class MediaBarGrid : public VorelUiGdi::CGridCtrl, public IImageCallback
{
public:
    enum SortKey
    {
        ByFileName = 0,
        ByDateTaken = 1,
        ByRating = 2,
    };

    explicit MediaBarGrid(QWidget* parent = nullptr);
    ~MediaBarGrid() override;

    // Null shows every album.
    void SetAlbum(IAlbum* album);
    IAlbum* GetAlbum() const { return m_pAlbum; }
    void Refill();
    unsigned AddAlbumImages(IAlbum& album);
    // Marks the cells whose pictures the document uses; null marks none.
    // Answers the cell count.
    int UpdateUsedFlags(DornelDoc* document);
    bool IsUsed(const CString& path) const;
    // Other keys do nothing.
    void SortCells(int key);
    void SetCellSize(int pixels);
    int GetCellSize() const { return m_nCellSize; }
    void UpdateColumns();

    // The search text changed: parsed and the cells rebuilt, unless it is
    // the text held.
    void SetFilterText(const CString& text);
    const MediaBarFilter& GetFilter() const { return m_filter; }

    // From the album caches' threads: the repaint is passed to the UI
    // thread.
    void OnImageReady(const CString& path) override;
    // Repaints the cells of that picture.
    void OnThumbnailReady(const CString& path);

    IAlbumImage* GetCellImage(int index) const;
    // A click on the strip while it holds no cells (the grid tells its
    // owner nothing then).
    void SetEmptyClickHandler(std::function<void()> handler) { m_emptyClick = std::move(handler); }
    const QImage& GetUsedMarker() const { return m_usedMarker; }
    IImageCallback* GetRequester() { return this; }

    // A picture's rating ("xmp.rating", -1 without) and the time it was
    // taken (Exif date, else the file's, else 0), as the sorts read them.
    static int RatingOf(IAlbumImage& image);
    static qint64 TakenAt(IAlbumImage& image);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_emptyClick;
    int m_nCellSize = 0;
    IAlbum* m_pAlbum = nullptr;
    QImage m_usedMarker;
    // The files the document uses, lower case, as of the last look.
    QSet<QString> m_usedPaths;
    QString m_strToolTip;
    MediaBarFilter m_filter;
};
