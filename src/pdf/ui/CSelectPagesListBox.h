#pragma once

#include <QHash>
#include <QImage>
#include <QListWidget>

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "print/PagePreviewDraw.h"

class DornelDoc;
class PublishPDFPageSettings;
class PublishPDFSettings;
class SlideListDrag;

// The slide show's slides, one row each with a thumbnail of the page (the
// layers the slide shows only) and its page, transition and time. Rows are
// moved by dragging, copied with Ctrl. Each row owns its slide.
class CSelectPagesListBox : public QListWidget, public PagePreviewDraw
{
    Q_OBJECT

public:
    static constexpr int kItemHeight = 64;
    static constexpr UINT IDS_PAGE = 4344;
    static constexpr UINT IDS_TRANSITION = 5892;
    static constexpr UINT IDS_DURATION = 2103;
    static constexpr UINT IDS_DEFAULT = 1901;

    CSelectPagesListBox(DornelDoc* document, PublishPDFSettings& settings, QWidget* parent = nullptr);
    ~CSelectPagesListBox() override;

    int GetSlideCount() const { return int(m_Slides.size()); }
    PublishPDFPageSettings* GetSlide(int row) const;
    // Takes the slide; the row is clamped to the list.
    void InsertSlide(int row, std::unique_ptr<PublishPDFPageSettings> slide);
    std::unique_ptr<PublishPDFPageSettings> TakeSlide(int row);
    void ClearSlides();
    void RedrawRow(int row);

    // The thumbnail's key: the page and the layers shown.
    CString GetThumbnailKey(const PublishPDFPageSettings& slide) const;
    // From the cache, made the first time a key is asked for.
    const QImage& GetThumbnail(const PublishPDFPageSettings& slide, int height);
    int GetThumbnailCount() const { return int(m_Thumbnails.size()); }
    // The three lines beside the thumbnail.
    QStringList RowTexts(const PublishPDFPageSettings& slide) const;
    void DrawItem(QPainter& painter, int row, const QRect& rect, bool selected);

    // The row a drop at the point goes before: the row under it, the row
    // count below the last row, -1 outside the list.
    int DropTarget(const QPoint& point) const;
    // The dragged row dropped before the target: moved, or copied with
    // copy. Nothing for a row dropped on itself or just below itself.
    void Dropped(int source, int target, bool copy);
    // Where the insert marker stands, -1 for none.
    int GetInsertIndex() const { return m_nInsertIndex; }
    void DrawInsert(int index);

signals:
    void SlidesChanged();
    void RowDoubleClicked();
    void ContextMenuAt(const QPoint& global);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QImage RenderThumbnail(const PublishPDFPageSettings& slide, int height);
    std::vector<int> ShownLayers(const PublishPDFPageSettings& slide) const;

    DornelDoc* m_pDocument;
    PublishPDFSettings& m_rSettings;
    std::vector<std::unique_ptr<PublishPDFPageSettings>> m_Slides;
    QHash<QString, QImage> m_Thumbnails;
    int m_nInsertIndex = -1;
    std::unique_ptr<SlideListDrag> m_pDrag;
};
