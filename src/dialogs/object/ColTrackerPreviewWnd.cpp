#include "dialogs/object/ColTrackerPreviewWnd.h"

#include <algorithm>
#include <cstdlib>

#include <QMouseEvent>
#include <QPainter>

#include "dialogs/object/ColCallBack.h"
#include "platform/gdi/bitmaps/CCMYKBitmap.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace {

// Red in the low byte, as the program's colour words are.
DWORD ColourWordOf(QRgb rgb)
{
    return VorelGDI::MakeColourWord(BYTE(qRed(rgb)), BYTE(qGreen(rgb)), BYTE(qBlue(rgb)));
}

constexpr int kChequer = 6;
constexpr int kMaxPlayed = 2048;

} // namespace

ColTrackerPreviewWnd::ColTrackerPreviewWnd(ColCallBack* callback, QWidget* parent)
    : QWidget(parent), m_pCallback(callback)
{
    setObjectName(QString::number(IDC_PREVIEW));
    setMouseTracking(true);
    setMinimumSize(200, 160);
    setCursor(Qt::CrossCursor);
}

ColTrackerPreviewWnd::~ColTrackerPreviewWnd() = default;

void ColTrackerPreviewWnd::SetBitmap(const VorelGDI::CBitmap* bitmap)
{
    m_picture = QImage();
    m_cmyk.clear();
    if (const auto* raster = dynamic_cast<const VorelGDI::CLtBitmap*>(bitmap)) {
        m_picture = raster->GetImage().convertToFormat(QImage::Format_RGB32);
        if (const auto* cmyk = dynamic_cast<const VorelGDI::CCMYKBitmap*>(raster))
            m_cmyk = cmyk->GetCMYKSamples();
    }
    MakeShown();
}

void ColTrackerPreviewWnd::SetMetafile(const VorelGDI::CGDIMetafile* metafile)
{
    m_picture = QImage();
    m_cmyk.clear();
    if (metafile) {
        const RECT frame = metafile->GetFrame();
        QSize size(std::abs(frame.right - frame.left), std::abs(frame.bottom - frame.top));
        // A frame named by the file is read at a size the window can hold.
        if (size.width() > kMaxPlayed || size.height() > kMaxPlayed)
            size = size.scaled(kMaxPlayed, kMaxPlayed, Qt::KeepAspectRatio);
        if (!size.isEmpty()) {
            m_picture = QImage(size, QImage::Format_RGB32);
            m_picture.fill(Qt::white);
            QPainter painter(&m_picture);
            metafile->Play(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
    }
    MakeShown();
}

void ColTrackerPreviewWnd::SetTransparencyAttributes(const VorelGDI::CTransparencyAttributes& attributes)
{
    m_attributes = attributes;
    MakeShown();
}

void ColTrackerPreviewWnd::MakeShown()
{
    m_shown = m_picture.convertToFormat(QImage::Format_ARGB32);
    if (m_attributes.HasTransparencyColour() && m_cmyk.isEmpty()) {
        const DWORD key = m_attributes.GetTransparencyColour() & 0xFFFFFF;
        for (int y = 0; y < m_shown.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_shown.scanLine(y));
            for (int x = 0; x < m_shown.width(); ++x)
                if (ColourWordOf(line[x]) == key)
                    line[x] = 0;
        }
    }
    update();
}

QRect ColTrackerPreviewWnd::GetPictureRect() const
{
    if (m_picture.isNull())
        return QRect();
    const QSize fitted = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

bool ColTrackerPreviewWnd::PickColour(const QPoint& point, DWORD& colour) const
{
    const QRect area = GetPictureRect();
    if (area.isEmpty() || !area.contains(point))
        return false;
    const int x = std::clamp((point.x() - area.left()) * m_picture.width() / area.width(), 0, m_picture.width() - 1);
    const int y = std::clamp((point.y() - area.top()) * m_picture.height() / area.height(), 0, m_picture.height() - 1);
    const qsizetype at = (qsizetype(y) * m_picture.width() + x) * 4;
    if (!m_cmyk.isEmpty() && at + 3 < m_cmyk.size()) {
        const auto* samples = reinterpret_cast<const unsigned char*>(m_cmyk.constData()) + at;
        colour = DWORD(samples[0]) | DWORD(samples[1]) << 8 | DWORD(samples[2]) << 16 | DWORD(samples[3]) << 24;
        return true;
    }
    colour = ColourWordOf(m_picture.pixel(x, y));
    return true;
}

void ColTrackerPreviewWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = GetPictureRect();
    for (int y = area.top(); y < area.bottom(); y += kChequer)
        for (int x = area.left(); x < area.right(); x += kChequer)
            painter.fillRect(QRect(x, y, kChequer, kChequer).intersected(area),
                             ((x - area.left()) / kChequer + (y - area.top()) / kChequer) % 2 ? Qt::lightGray : Qt::white);
    if (!m_shown.isNull())
        painter.drawImage(area, m_shown);
}

void ColTrackerPreviewWnd::mouseMoveEvent(QMouseEvent* event)
{
    DWORD colour = 0;
    const bool over = PickColour(event->position().toPoint(), colour);
    if (m_pCallback)
        m_pCallback->OnColourTracked(colour, over);
}

void ColTrackerPreviewWnd::mousePressEvent(QMouseEvent* event)
{
    DWORD colour = 0;
    if (event->button() == Qt::LeftButton && PickColour(event->position().toPoint(), colour) && m_pCallback)
        m_pCallback->OnColourPicked(colour);
}
