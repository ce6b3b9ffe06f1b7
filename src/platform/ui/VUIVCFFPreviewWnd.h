#pragma once

#include <QImage>
#include <QTimer>

#include <vector>

#include "platform/common/files/VCFFBitmapPreview.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CPreviewWnd.h"
#include "platform/ui/VCFFLTImageListPreview.h"

// A picture file's preview: one still picture, or the frames of an
// animation played in turn, centred and scaled down to fit the window.
class VUIVCFFPreviewWnd : public VorelUiGdi::CPreviewWnd
{
    Q_OBJECT

public:
    explicit VUIVCFFPreviewWnd(QWidget* parent = nullptr);
    ~VUIVCFFPreviewWnd() override;

    // The file's pictures fitted into the size: one for a still picture,
    // every frame for an animation, none when the file cannot be read.
    static std::vector<QImage> LoadPreviewBitmaps(const CString& path, const QSize& size,
                                                  std::vector<int>* delays = nullptr);

    void SetStill(const VCFFBitmapPreview& preview);
    void SetAnimation(const VCFFLTImageListPreview& frames);
    void Clear();
    bool IsAnimated() const { return !m_Frames.IsEmpty(); }
    bool IsEmpty() const { return m_Still.GetBitmap().isNull() && m_Frames.IsEmpty(); }
    // The picture on show now.
    const QImage& GetShownImage() const;

    void Draw() override;

private:
    void NextFrame();

    VCFFBitmapPreview m_Still;
    VCFFLTImageListPreview m_Frames;
    QTimer m_Timer;
};
