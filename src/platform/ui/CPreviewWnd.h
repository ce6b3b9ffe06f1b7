#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

namespace VorelGDI {
class CRenderContextStack;
}

namespace VorelUiGdi {

// An off-screen preview window: it owns a picture the size of the window
// and a render context drawing into it. UpdatePreview repaints the picture
// (DrawBackground, then Draw with the context's view set to GetTransform,
// document units to window pixels); painting the window shows it. Preview
// windows override GetTransform and Draw.
class CPreviewWnd : public QWidget
{
    Q_OBJECT

public:
    explicit CPreviewWnd(QWidget* parent = nullptr);
    ~CPreviewWnd() override;

    // Virtual operations, in slot order.
    // Makes the picture and its render context at the window's size.
    virtual void Init();
    virtual bool IsInit() const { return m_pContext != nullptr; }
    // Document units to window pixels (the identity here).
    virtual V2DLtGeneral GetTransform() const;
    // Repaints the picture (initialising it first when needed) and
    // schedules the window's repaint.
    virtual void UpdatePreview();
    // Fills the picture with a colour word (red in the low byte).
    virtual void DrawBackground(COLORREF colour);
    // Draws the preview into the render context (nothing here).
    virtual void Draw() {}

    // The window's client rectangle in pixels.
    CRect GetPreviewRect() const;
    // Null before Init.
    VorelGDI::CRenderContextStack* GetRenderContext() const { return m_pContext.get(); }
    // The picture as last painted by UpdatePreview.
    const QImage& GetPreviewImage() const { return m_image; }
    // Puts the window into the control (its layout, made when missing),
    // filling it.
    void AttachToControl(QWidget* control);

protected:
    // The picture, for previews that draw on it in pixels.
    QImage& PreviewPicture() { return m_image; }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_image;
    std::unique_ptr<VorelGDI::CRenderContextStack> m_pContext;
};

} // namespace VorelUiGdi
