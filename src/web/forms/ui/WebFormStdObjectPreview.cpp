/*
 * Renders one drawing object into a QImage and paints that cached image in a widget. SetObject and
 * resizing both run Rebuild, which drops the old picture and calls Draw for the present size.
 * paintEvent only copies the result, so an object edited in place needs another SetObject to show
 * its change.
 */
#include "web/forms/ui/WebFormStdObjectPreview.h"

#include <QPainter>

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "platform/gdi/render/CAlphaBitmapRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace WebFormStdObjectHelper {

namespace {

constexpr int kMargin = 5;
constexpr double kUnitsPerPixel = 750.0;

} // namespace

CObjectPreview::CObjectPreview(DornelDoc* document, QWidget* parent) : QWidget(parent), m_pDocument(document)
{
    setMinimumSize(120, 90);
}

void CObjectPreview::SetObject(DrawObject* object)
{
    m_pObject = object;
    Rebuild();
}

void CObjectPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Rebuild();
}

void CObjectPreview::Rebuild()
{
    update();
    m_Picture = QImage();
    m_dScale = 0;
    if (m_pObject)
        m_Picture = Draw(*m_pObject, size(), m_pDocument, &m_dScale);
}

QImage CObjectPreview::Draw(DrawObject& object, const QSize& size, DornelDoc* document, double* scale)
{
    if (scale)
        *scale = 0;
    object.UpdatePreview(96, true);
    VCRect box = object.GetBBox(true);
    object.GetWorldTransform().ApplyTo(static_cast<RECT&>(box));
    box.Normalize();
    const int width = size.width();
    const int height = size.height();
    // A side of 5 pixels or less would make the fit factor below zero or negative.
    if (box.Width() <= 0 || box.Height() <= 0 || width <= kMargin || height <= kMargin)
        return QImage();
    // Small objects at their true size, never enlarged.
    const double fit = std::min(
        {double(width - kMargin) / box.Width(), double(height - kMargin) / box.Height(), 1.0 / kUnitsPerPixel});
    VorelGDI::CAlphaBitmapRC context(1, width, height, 32, 96);
    if (!context.IsValid())
        return QImage();
    context.SetDrawQuality(16);
    context.SetDrawMode(VorelGDI::CRenderContext::DrawModeImage);
    if (document)
        context.SetFontMap(document->GetFontMap());
    // Centres the box and takes off its own origin. For a box of 75000 by 37500 units in a 205 by
    // 105 picture, the limits are 1/375, 1/375 and 1/750, so fit is 1/750. The box is then 100 by
    // 50 pixels, with its left edge at (205 - 100) / 2 = 52.5.
    const double left = (width - box.Width() * fit) / 2 - box.left * fit;
    const double top = (height - box.Height() * fit) / 2 - box.top * fit;
    context.SetViewTransform(V2DLtGeneral(fit, 0, 0, fit, left, top));
    context.PushWorldTransform(object.GetWorldTransform());
    object.Render(context);
    context.PopWorldTransform();
    context.SetBitmapAlpha();
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = context.DetachBitmap();
    if (!bitmap)
        return QImage();
    // Set only on success, so a null picture goes with a scale of 0.
    if (scale)
        *scale = fit;
    return bitmap->GetImage();
}

void CObjectPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_pObject && !m_Picture.isNull()) {
        painter.drawImage(rect(), m_Picture);
        return;
    }
    painter.setPen(Qt::white);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace WebFormStdObjectHelper
