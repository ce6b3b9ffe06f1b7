/*
 * Paints a grid cell with a spread's picture above a check box and a name, and can start a thread
 * for the picture while painting. The thread is given the address of m_pBitmap and reports through
 * OnAllDone, which raises m_bDrawn and posts Ready to the UI thread. Ready converts the picture
 * and raises m_bReady; until then GetBitmap returns null, since the thread may still be writing
 * the pointer.
 */
#include "ui/previews/WebTemplateSpreadCell.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"
#include "ui/previews/DocumentSpreadPreviewThread.h"

namespace {
constexpr int kPlaceholder = 32;
constexpr int kInset = 8;
} // namespace

WebTemplateSpreadCell::WebTemplateSpreadCell(Spread* spread, WebTemplateSpreadCellListener* listener,
                                             bool renderOnFirstPaint)
    : m_bRenderOnFirstPaint(renderOnFirstPaint), m_pSpread(spread), m_pListener(listener),
      m_pAlive(std::make_shared<WebTemplateSpreadCell*>(this))
{
}

WebTemplateSpreadCell::~WebTemplateSpreadCell()
{
    *m_pAlive = nullptr;
    // The thread writes into m_pBitmap and calls back on this cell, so it must have ended before
    // the members are destroyed.
    if (m_pThread) {
        m_pThread->Abort();
        m_pThread->WaitUntilFinished(-1);
    }
}

void WebTemplateSpreadCell::SetName(const QString& name)
{
    m_strName = name;
    SetText(name);
    SetToolTip(name);
}

Kernel::CPtr<VorelGDI::CLtBitmap> WebTemplateSpreadCell::GetBitmap() const
{
    return m_bReady.load() ? m_pBitmap : Kernel::CPtr<VorelGDI::CLtBitmap>();
}

bool WebTemplateSpreadCell::OnLButtonDown()
{
    m_bChecked = !m_bChecked;
    Invalidate();
    return m_bChecked;
}

void WebTemplateSpreadCell::StopThread()
{
    if (m_pThread)
        m_pThread->Abort();
}

void WebTemplateSpreadCell::OnAllDone()
{
    // The thread wrote the picture and ends; the cell, its grid and its
    // listener belong to the UI thread, where the rest happens.
    m_bDrawn.store(true, std::memory_order_release);
    // The posted call may run after the cell has gone, so it carries a weak reference instead of
    // the cell's pointer. The destructor sets the shared pointer to null, and the lock fails once
    // the member itself is released.
    std::weak_ptr<WebTemplateSpreadCell*> alive = m_pAlive;
    QMetaObject::invokeMethod(
        qApp,
        [alive] {
            if (const auto cell = alive.lock(); cell && *cell)
                (*cell)->Ready();
        },
        Qt::QueuedConnection);
}

void WebTemplateSpreadCell::Ready()
{
    // This load pairs with the release store in OnAllDone: reading true here makes the thread's
    // writes to the bitmap visible.
    if (!m_bDrawn.load(std::memory_order_acquire))
        return;
    if (m_pBitmap)
        m_pBitmap = new VorelGDI::CLtBitmap(m_pBitmap->GetImage().convertToFormat(QImage::Format_RGB32), 24);
    // Raised after the conversion, so GetBitmap hands out the converted picture. If the thread
    // left no bitmap, the listener is still told, and Draw goes on showing the placeholder.
    m_bReady.store(true);
    Invalidate();
    if (m_pListener)
        m_pListener->OnSpreadPreviewReady(this);
}

void WebTemplateSpreadCell::Draw(QPainter& painter, const QRect& cellRect, bool)
{
    const QPalette colours = QApplication::palette();
    painter.save();
    painter.fillRect(cellRect, colours.color(QPalette::Base));
    QRect area = cellRect.adjusted(kInset, kInset, -kInset, -2 * kInset);
    const QFontMetrics metrics = painter.fontMetrics();
    const int rowHeight = std::max(metrics.height(), kCheckSize);
    // QRect's bottom is the last row inside it, hence the 1: with a bottom of 99 and a row height
    // of 16, the row covers 84 to 99 and the picture area ends at 83.
    const QRect row(area.left(), area.bottom() + 1 - rowHeight, area.width(), rowHeight);
    area.setBottom(row.top() - 1);
    const Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = GetBitmap();
    if (bitmap) {
        // An area of 200 by 150 gives a side of 140, into which a picture of 400 by 300 fits as
        // 140 by 105.
        const int side = std::min(area.width(), area.height()) - 10;
        QRect box(0, 0, side, side);
        box.moveCenter(area.center());
        QSize fitted = bitmap->GetImage().size();
        fitted.scale(box.size(), Qt::KeepAspectRatio);
        QRect picture(QPoint(0, 0), fitted);
        picture.moveCenter(box.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(picture, bitmap->GetImage());
    } else {
        QRect box(0, 0, kPlaceholder, kPlaceholder);
        box.moveCenter(area.center());
        QIcon::fromTheme(QStringLiteral("image-x-generic")).paint(&painter, box);
        // m_pThread stays set after the thread has finished, so later paintings do not start
        // another, even if no picture came of it.
        if (m_bRenderOnFirstPaint && !m_pThread && m_pSpread) {
            m_pThread = std::make_unique<DocumentSpreadPreviewThread>(this, &m_pBitmap, kPreviewSize, m_pSpread);
            m_bRenderPending = false;
            m_pThread->Start();
        }
    }
    // The box and the name, 8 pixels apart, centred together; a name too
    // wide starts the row at the left.
    const int nameWidth = metrics.horizontalAdvance(m_strName);
    const int together = kCheckSize + kInset + nameWidth;
    // A name 60 pixels wide makes 13 + 8 + 60 = 81, so in a row of 121 the box starts 20 pixels
    // in.
    const int left = together > row.width() ? row.left() : row.left() + (row.width() - together) / 2;
    QStyleOptionButton check;
    check.rect = QRect(left, row.top() + (rowHeight - kCheckSize) / 2, kCheckSize, kCheckSize);
    check.state = QStyle::State_Enabled | (m_bChecked ? QStyle::State_On : QStyle::State_Off);
    if (IsDrawnHot())
        check.state |= QStyle::State_MouseOver;
    check.palette = colours;
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, &painter);
    const QRect nameRect(check.rect.right() + 1 + kInset, row.top(), row.right() - check.rect.right() - kInset, rowHeight);
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     metrics.elidedText(m_strName, Qt::ElideRight, nameRect.width()));
    painter.restore();
}
