/*
 * Shows a file's stored preview as soon as a worker has read it, and an icon until then. The first
 * Draw starts the thread, which fills m_pPreview and calls OnPreviewReady; that sets m_bReady and
 * queues a repaint, and the next Draw shows the picture. m_bReady is the hand-over point: Draw
 * leaves the shared preview alone until the flag is set, as the worker may still be writing to it.
 */
#include "ui/previews/DocumentSpreadCell.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPointer>

#include "platform/common/files/VCFFBitmapPreview.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"
#include "ui/previews/DocumentPreviewThread.h"

namespace {
constexpr int kPlaceholder = 32;
}

DocumentSpreadCell::DocumentSpreadCell(const QString& path, const QString& name, int ownerValue, bool smooth)
    : m_nOwnerValue(ownerValue), m_strPath(path), m_strName(name), m_bSmooth(smooth),
      m_pPreview(std::make_unique<VCFFBitmapPreview>())
{
    SetText(name);
    SetToolTip(name);
}

// Cells of other kinds are skipped. Without a match, section and index keep the values the caller
// gave them.
DocumentSpreadCell* DocumentSpreadCell::FindInGrid(const VorelUiGdi::CGridCategoryCtrl& grid, const QString& path,
                                                   int& section, int& index)
{
    for (int c = 0; c < grid.GetSectionCount(); ++c)
        for (int t = 0; t < grid.GetCellCount(c); ++t) {
            auto* cell = dynamic_cast<DocumentSpreadCell*>(grid.GetCell(c, t));
            if (cell && cell->GetPath().compare(path, Qt::CaseInsensitive) == 0) {
                section = c;
                index = t;
                return cell;
            }
        }
    return nullptr;
}

// Cells not painted yet have no thread and do not count, so a grid in which nothing has started
// answers true.
bool DocumentSpreadCell::AreStartedPreviewsRead(const VorelUiGdi::CGridCategoryCtrl& grid)
{
    for (int c = 0; c < grid.GetSectionCount(); ++c)
        for (int t = 0; t < grid.GetCellCount(c); ++t)
            if (const auto* cell = dynamic_cast<const DocumentSpreadCell*>(grid.GetCell(c, t)))
                if (cell->HasStartedThread() && !cell->IsPreviewReady())
                    return false;
    return true;
}

// The wait must be here: members are destroyed in reverse order, so m_pPreview would go before
// m_pThread while the worker could still write into it or call OnPreviewReady on this cell.
DocumentSpreadCell::~DocumentSpreadCell()
{
    if (m_pThread) {
        m_pThread->Abort();
        m_pThread->WaitUntilFinished(-1);
    }
}

void DocumentSpreadCell::OnPreviewReady(DocumentPreviewThread*)
{
    // Set even when the file had no preview: ready means the search has ended, and Draw then goes
    // on showing the icon.
    m_bReady.store(true);
    // The cell is found again by the grid; one deleted meanwhile is not.
    QPointer<VorelUiGdi::CGridCategoryCtrl> grid = GetCategoryCtrl();
    if (!grid)
        return;
    const CGridCategoryCell* self = this;
    // Queued, so that the lambda runs on the grid's thread, where widgets must be handled. The
    // grid is tested again there because it may be gone by then.
    QMetaObject::invokeMethod(
        grid.data(),
        [grid, self] {
            if (grid)
                grid->InvalidateCell(self);
        },
        Qt::QueuedConnection);
}

void DocumentSpreadCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    const QPalette colours = QApplication::palette();
    painter.save();
    if (selected || IsDrawnHot()) {
        painter.setPen(QPen(selected ? colours.color(QPalette::Highlight)
                                     : colours.color(QPalette::Disabled, QPalette::Text),
                            3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cellRect.adjusted(2, 2, -3, -3));
    }
    // The name takes the bottom line of the area and the picture the rest. In a 100 by 120 cell at
    // 0 with a 15-pixel line, the name covers rows 89 to 103 and the picture has 8 to 88.
    QRect area = cellRect.adjusted(8, 8, -8, -16);
    const int line = painter.fontMetrics().height();
    const QRect nameRect(area.left(), area.bottom() - line + 1, area.width(), line);
    area.setBottom(area.bottom() - line);
    const QImage preview = m_bReady.load() ? m_pPreview->GetBitmap() : QImage();
    if (!preview.isNull()) {
        QSize size = preview.size();
        // Large previews are shrunk in proportion, small ones keep their size: 200 by 100 in an
        // area of 84 by 81 becomes 84 by 42.
        if (size.width() > area.width() || size.height() > area.height())
            size.scale(area.size(), Qt::KeepAspectRatio);
        QRect box(QPoint(0, 0), size);
        box.moveCenter(area.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, m_bSmooth);
        painter.drawImage(box, preview);
    } else {
        QRect box(0, 0, kPlaceholder, kPlaceholder);
        box.moveCenter(area.center());
        QIcon::fromTheme(QStringLiteral("image-x-generic")).paint(&painter, box);
        // One thread per cell: it is kept after it ends, so a file without a preview is not read
        // again at each painting.
        if (!m_pThread) {
            m_pThread = std::make_unique<DocumentPreviewThread>(this, CString(m_strPath), m_pPreview.get());
            m_pThread->Start();
        }
    }
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(nameRect, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(m_strName, Qt::ElideRight, nameRect.width()));
    painter.restore();
}
