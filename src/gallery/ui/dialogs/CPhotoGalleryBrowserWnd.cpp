/*
 * Watches the browser and its direct children through one event filter and reports left presses in
 * the browser's own coordinates.
 */
#include "gallery/ui/dialogs/CPhotoGalleryBrowserWnd.h"

#include <QChildEvent>
#include <QMouseEvent>

CPhotoGalleryBrowserWnd::CPhotoGalleryBrowserWnd(QWidget* owner) : CWebBrowser(owner)
{
    setObjectName(QStringLiteral("CPhotoGalleryBrowserWnd"));
    installEventFilter(this);
    // Children made by the base constructor came before this class's childEvent could be called,
    // so they are caught up with here.
    for (QObject* child : children())
        child->installEventFilter(this);
}

void CPhotoGalleryBrowserWnd::childEvent(QChildEvent* event)
{
    // The page draws in a child widget made when it first loads: presses
    // reach that child, not the view.
    if (event->added() && event->child())
        event->child()->installEventFilter(this);
    CWebBrowser::childEvent(event);
}

bool CPhotoGalleryBrowserWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            QPoint client = press->position().toPoint();
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget != this)
                client = widget->mapTo(this, client);
            emit LButtonDown(client);
        }
    }
    // The press is passed on, not consumed.
    return CWebBrowser::eventFilter(watched, event);
}
