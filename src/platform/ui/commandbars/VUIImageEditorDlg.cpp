/*
 * Edits an ARGB32 copy of a picture through a magnified canvas. The canvas turns mouse positions
 * into PaintAt calls; PaintAt changes m_image and then refreshes both the canvas and the preview,
 * so the image is the one state they share. A swatch click only sets m_colour, which the next
 * stroke uses. Strokes go into m_image at once, so GetImage returns the painted picture whichever
 * button closes the dialog.
 */
#include "platform/ui/commandbars/VUIImageEditorDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

class VUIImageEditorDlg::Canvas : public QWidget
{
public:
    // Reads the dialog's m_image for its size, so the image must be set before the canvas is made.
    // The extra pixel holds the closing grid lines: a 16 by 16 picture gives 193 by 193, with
    // lines from 0 to 192.
    explicit Canvas(VUIImageEditorDlg& dialog) : QWidget(&dialog), m_dialog(dialog)
    {
        setObjectName(QStringLiteral("image-canvas"));
        setFixedSize(dialog.m_image.size() * kZoom + QSize(1, 1));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QImage& image = m_dialog.m_image;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRect cell(x * kZoom, y * kZoom, kZoom, kZoom);
                // A cleared pixel shows as a light chequer.
                painter.fillRect(cell, (x + y) % 2 ? QColor(0xe0, 0xe0, 0xe0) : Qt::white);
                // Drawn over the chequer with the pixel's alpha: an opaque pixel hides it, a
                // cleared one leaves it showing.
                painter.fillRect(cell, QColor::fromRgba(image.pixel(x, y)));
            }
        painter.setPen(QColor(0xa0, 0xa0, 0xa0));
        // One line more than there are pixels, to close the right edge; the rows below do the same
        // for the bottom.
        for (int x = 0; x <= image.width(); ++x)
            painter.drawLine(x * kZoom, 0, x * kZoom, image.height() * kZoom);
        for (int y = 0; y <= image.height(); ++y)
            painter.drawLine(0, y * kZoom, image.width() * kZoom, y * kZoom);
    }
    void mousePressEvent(QMouseEvent* event) override { Paint(event); }
    void mouseMoveEvent(QMouseEvent* event) override { Paint(event); }

private:
    void Paint(QMouseEvent* event)
    {
        // The held buttons are asked for, since a move event names no button of its own; that lets
        // a drag go on painting. With both held, left wins.
        if (event->buttons() & Qt::LeftButton)
            m_dialog.PaintAt(event->position().toPoint(), false);
        else if (event->buttons() & Qt::RightButton)
            m_dialog.PaintAt(event->position().toPoint(), true);
    }

    VUIImageEditorDlg& m_dialog;
};

namespace {

// The colours offered, as a small palette.
constexpr QRgb kPalette[] = {0xff000000, 0xff808080, 0xff800000, 0xff808000, 0xff008000, 0xff008080,
                             0xff000080, 0xff800080, 0xffffffff, 0xffc0c0c0, 0xffff0000, 0xffffff00,
                             0xff00ff00, 0xff00ffff, 0xff0000ff, 0xffff00ff};

} // namespace

// ARGB32 gives the pixels an alpha to clear and lets setPixel take a colour; in an indexed image
// it would take a table index. A null image with an empty size becomes 16 by 16.
VUIImageEditorDlg::VUIImageEditorDlg(const QImage& image, const QSize& size, QWidget* parent)
    : VCResourceDialog(0, parent),
      m_image(image.isNull() ? QImage(size.isEmpty() ? QSize(16, 16) : size, QImage::Format_ARGB32)
                             : image.convertToFormat(QImage::Format_ARGB32))
{
    setObjectName(QStringLiteral("VUIImageEditorDlg"));
    setWindowTitle(QStringLiteral("Button Editor"));
    // A QImage made from a size alone has undefined pixels, so it must be filled before it is
    // shown or tested by IsEmpty.
    if (image.isNull())
        m_image.fill(Qt::transparent);
    m_pCanvas = new Canvas(*this);
    m_pPreview = new QLabel(this);
    m_pPreview->setObjectName(QStringLiteral("image-preview"));
    m_pPreview->setPixmap(QPixmap::fromImage(m_image));
    auto* colours = new QGridLayout;
    int cell = 0;
    for (const QRgb rgb : kPalette) {
        auto* swatch = new QToolButton(this);
        swatch->setFixedSize(18, 18);
        QPixmap face(12, 12);
        face.fill(QColor::fromRgba(rgb));
        swatch->setIcon(QIcon(face));
        connect(swatch, &QToolButton::clicked, this, [this, rgb] { m_colour = QColor::fromRgba(rgb); });
        // Two swatches to a row: cell 5 goes to row 2, column 1, and the 16 colours fill 8 rows.
        colours->addWidget(swatch, cell / 2, cell % 2);
        ++cell;
    }
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("Colors"), this));
    side->addLayout(colours);
    side->addWidget(new QLabel(QStringLiteral("Preview"), this));
    side->addWidget(m_pPreview);
    side->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &VUIImageEditorDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &VUIImageEditorDlg::reject);
    auto* body = new QHBoxLayout;
    body->addWidget(m_pCanvas, 0, Qt::AlignTop);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
}

QWidget* VUIImageEditorDlg::GetCanvas() const
{
    return m_pCanvas;
}

bool VUIImageEditorDlg::IsEmpty() const
{
    // Only alpha counts, so a white pixel is painted and a fully transparent one is not, whatever
    // its colour bits.
    for (int y = 0; y < m_image.height(); ++y)
        for (int x = 0; x < m_image.width(); ++x)
            if (qAlpha(m_image.pixel(x, y)) != 0)
                return false;
    return true;
}

void VUIImageEditorDlg::PaintAt(const QPoint& canvasPoint, bool clear)
{
    // With kZoom 12, the point (30, 13) falls on pixel (2, 1).
    const QPoint pixel(canvasPoint.x() / kZoom, canvasPoint.y() / kZoom);
    // The sign is tested on the point itself, because integer division rounds towards zero: -5 /
    // 12 is 0 and would pass for the first column. The closing grid line at 192 gives pixel 16,
    // which is outside a 16-pixel picture and ignored.
    if (canvasPoint.x() < 0 || canvasPoint.y() < 0 || !m_image.rect().contains(pixel))
        return;
    m_image.setPixel(pixel, clear ? qRgba(0, 0, 0, 0) : m_colour.rgba());
    m_pCanvas->update();
    m_pPreview->setPixmap(QPixmap::fromImage(m_image));
}
