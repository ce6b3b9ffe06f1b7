/*
 * Keeps a picture rendered into an image and paints that image over a bordered background.
 * SetMetafile stores the picture and goes on to Render, which clones the mapping and has Draw
 * rebuild the image at the widget's size. Painting only copies the image, so a new picture,
 * mapping or size shows up only after Draw has run.
 */
#include "colour/ui/MetaFilePreview.h"

#include <QPainter>
#include <QPalette>

#include "model/pictures/PictureResourceParts.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace {

// Document units in a 96-dpi pixel.
constexpr int kUnitsPerPixel = 750;

} // namespace

MetaFilePreview::MetaFilePreview(QWidget* parent) : QWidget(parent) {}

MetaFilePreview::~MetaFilePreview() = default;

void MetaFilePreview::SetMetafile(const VorelGDI::CGDIMetafile* metafile, const VorelGDI::CColourMapper& mapper)
{
    // Later resizes draw from this pointer again, so the picture must outlive its use here.
    m_pMetafile = metafile;
    Render(mapper);
}

void MetaFilePreview::Render(const VorelGDI::CColourMapper& mapper)
{
    m_pMapper.reset(mapper.Clone());
    Draw();
    update();
}

void MetaFilePreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pMapper)
        Draw();
}

void MetaFilePreview::Draw()
{
    const int width = std::max(1, this->width());
    const int height = std::max(1, this->height());
    VorelGDI::CBitmapRC rc(width, height, 32, true);
    if (!rc.GetBitmap()) {
        m_image = QImage();
        return;
    }
    if (m_pMetafile && m_pMapper) {
        rc.PushColourMapper(*m_pMapper);
        // The target is in document units: 100 pixels become 75000.
        PictureResourceParts::PlayThroughColourPasses(
            rc, *m_pMetafile, CRect(0, 0, width * kUnitsPerPixel, height * kUnitsPerPixel));
        rc.PopColourMapper();
    }
    // A deep copy, because the bitmap context ends with this method.
    m_image = rc.GetBitmap()->GetImage().copy();
}

void MetaFilePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(palette().base());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_image.isNull())
        painter.drawImage(0, 0, m_image);
}
