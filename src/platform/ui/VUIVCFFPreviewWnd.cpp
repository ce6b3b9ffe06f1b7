/*
 * Decodes picture files into RGB images and shows either a still picture or an animation.
 * SetStill, SetAnimation and Clear each empty whichever kind they do not show. The timer drives an
 * animation: each timeout moves to the next frame, updates the preview and starts the timer again
 * with that frame's own delay.
 */
#include "platform/ui/VUIVCFFPreviewWnd.h"

#include <QImageReader>
#include <QPainter>

VUIVCFFPreviewWnd::VUIVCFFPreviewWnd(QWidget* parent) : CPreviewWnd(parent)
{
    // Single shot, because frames may differ in delay; NextFrame starts it anew each time.
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this, [this] { NextFrame(); });
}

VUIVCFFPreviewWnd::~VUIVCFFPreviewWnd() = default;

std::vector<QImage> VUIVCFFPreviewWnd::LoadPreviewBitmaps(const CString& path, const QSize& size,
                                                          std::vector<int>* delays)
{
    std::vector<QImage> frames;
    if (path.IsEmpty())
        return frames;
    QImageReader reader(path.ToQString());
    reader.setDecideFormatFromContent(true);
    // A reader that cannot tell its count gives 0, and then just the first frame is read.
    const bool animated = reader.supportsAnimation() && reader.imageCount() > 1;
    for (;;) {
        QImage frame = reader.read();
        if (frame.isNull())
            break;
        // Pictures are shrunk but not enlarged: 400x200 into 100x100 gives 100x50, while 40x20
        // stays as it is. An invalid size turns scaling off.
        if (size.isValid() && (frame.width() > size.width() || frame.height() > size.height()))
            frame = frame.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        frames.push_back(frame.convertToFormat(QImage::Format_RGB888));
        // Appended in step with the frames; entries already in the caller's vector stay.
        if (delays)
            delays->push_back(reader.nextImageDelay());
        if (!animated || !reader.canRead())
            break;
    }
    return frames;
}

void VUIVCFFPreviewWnd::SetStill(const VCFFBitmapPreview& preview)
{
    m_Timer.stop();
    m_Frames = VCFFLTImageListPreview();
    m_Still = preview;
    UpdatePreview();
}

void VUIVCFFPreviewWnd::SetAnimation(const VCFFLTImageListPreview& frames)
{
    m_Still = VCFFBitmapPreview();
    m_Frames = frames;
    UpdatePreview();
    if (!m_Frames.IsEmpty())
        m_Timer.start(m_Frames.GetCurrentDelay());
}

void VUIVCFFPreviewWnd::Clear()
{
    m_Timer.stop();
    m_Still = VCFFBitmapPreview();
    m_Frames = VCFFLTImageListPreview();
    UpdatePreview();
}

const QImage& VUIVCFFPreviewWnd::GetShownImage() const
{
    return m_Frames.IsEmpty() ? m_Still.GetBitmap() : m_Frames.GetCurrentFrame();
}

void VUIVCFFPreviewWnd::Draw()
{
    const QImage& shown = GetShownImage();
    if (shown.isNull())
        return;
    QImage& picture = PreviewPicture();
    const QImage fitted = shown.width() > picture.width() || shown.height() > picture.height()
                              ? shown.scaled(picture.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : shown;
    QPainter painter(&picture);
    painter.drawImage(QPoint((picture.width() - fitted.width()) / 2, (picture.height() - fitted.height()) / 2),
                      fitted);
}

void VUIVCFFPreviewWnd::NextFrame()
{
    m_Frames.Advance();
    UpdatePreview();
    m_Timer.start(m_Frames.GetCurrentDelay());
}
