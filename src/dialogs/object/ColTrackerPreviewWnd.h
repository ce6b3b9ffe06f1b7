#pragma once

#include <QImage>
#include <QWidget>

#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/mfc/Types.h"

class ColCallBack;

namespace VorelGDI {
class CBitmap;
class CGDIMetafile;
}

// A picture shown to fit the window, its transparent colour shown as a
// chequer board, reporting the colour under the mouse and the colour
// clicked. A metafile is played into a 32-bit picture first so that its
// colours can be read.
class ColTrackerPreviewWnd : public QWidget
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_PREVIEW = 26093,
    };

    explicit ColTrackerPreviewWnd(ColCallBack* callback, QWidget* parent = nullptr);
    ~ColTrackerPreviewWnd() override;

    // The bitmap's pixels; a CMYK bitmap reports its CMYK samples (cyan
    // in the low byte), any other the RGB colour (red in the low byte).
    void SetBitmap(const VorelGDI::CBitmap* bitmap);
    // The metafile played at its frame size.
    void SetMetafile(const VorelGDI::CGDIMetafile* metafile);
    void SetTransparencyAttributes(const VorelGDI::CTransparencyAttributes& attributes);

    // True with the colour when the window point lies on the picture.
    bool PickColour(const QPoint& point, DWORD& colour) const;
    QRect GetPictureRect() const;
    const QImage& GetPicture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void MakeShown();

    ColCallBack* m_pCallback;
    QImage m_picture;          // RGB32, as it draws
    QByteArray m_cmyk;         // C, M, Y, K per pixel, when the bitmap is CMYK
    QImage m_shown;            // with the transparent colour keyed out
    VorelGDI::CTransparencyAttributes m_attributes;
};
