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
    if (!m_pObject)
        return;
    m_pObject->UpdatePreview(96, true);
    VCRect box = m_pObject->GetBBox(true);
    m_pObject->GetWorldTransform().ApplyTo(static_cast<RECT&>(box));
    box.Normalize();
    if (box.Width() <= 0 || box.Height() <= 0 || width() <= kMargin || height() <= kMargin)
        return;
    // Small objects at their true size, never enlarged.
    const double scale = std::min({double(width() - kMargin) / box.Width(), double(height() - kMargin) / box.Height(),
                                   1.0 / kUnitsPerPixel});
    VorelGDI::CAlphaBitmapRC context(1, width(), height(), 32, 96);
    if (!context.IsValid())
        return;
    context.SetDrawQuality(16);
    context.SetDrawMode(VorelGDI::CRenderContext::DrawModeImage);
    if (m_pDocument)
        context.SetFontMap(m_pDocument->GetFontMap());
    const double left = (width() - box.Width() * scale) / 2 - box.left * scale;
    const double top = (height() - box.Height() * scale) / 2 - box.top * scale;
    context.SetViewTransform(V2DLtGeneral(scale, 0, 0, scale, left, top));
    context.PushWorldTransform(m_pObject->GetWorldTransform());
    m_pObject->Render(context);
    context.PopWorldTransform();
    context.SetBitmapAlpha();
    if (Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = context.DetachBitmap())
        m_Picture = bitmap->GetImage();
    m_dScale = scale;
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
