/*
 * Grabs a web view's widget, brings the shot to one image pixel per widget unit and copies it into
 * the caller's image, whose size stays as it was.
 */
#include "platform/browser/RenderControlToBitmap.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWebEngineView>

bool RenderControlToBitmap(QWidget* control, QImage& bitmap)
{
    auto* view = qobject_cast<QWebEngineView*>(control);
    if (!view || bitmap.isNull())
        return false;
    QImage shot = view->grab().toImage();
    if (shot.isNull())
        return false;
    // One picture pixel for one pixel of the page, whatever the screen's
    // scale.
    if (shot.devicePixelRatio() != 1.0) {
        shot = shot.scaled(view->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shot.setDevicePixelRatio(1.0);
    }
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    // Source mode copies the alpha as it is instead of blending; whatever the shot does not cover
    // stays transparent.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, shot);
    return true;
}
