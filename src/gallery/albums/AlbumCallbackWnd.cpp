/*
 * Carries a ready notice from the thread that calls PostReady to the thread this object lives in,
 * where event unpacks the path and Ready calls the requesters.
 */
#include "gallery/albums/AlbumCallbackWnd.h"

#include <QCoreApplication>
#include <QEvent>

#include "model/resources/IImageCallback.h"

namespace {

class ReadyEvent : public QEvent
{
public:
    // The event type is 1000 + 3229 = 4229, inside Qt's user range, which ends at 65535.
    explicit ReadyEvent(const CString& path)
        : QEvent(QEvent::Type(QEvent::User + AlbumCollection::CCallbackWnd::kReadyMessage)), m_strPath(path)
    {
    }
    CString m_strPath;
};

} // namespace

void AlbumCollection::CCallbackWnd::Ready(const CString& path)
{
    // Taken out before the calls, which may ask again and register anew.
    for (IImageCallback* callback : m_registrations.Take(path))
        callback->OnImageReady(path);
}

void AlbumCollection::CCallbackWnd::PostReady(const CString& path)
{
    // Qt's queue takes the event over and deletes it after delivery, so it must come from new.
    QCoreApplication::postEvent(this, new ReadyEvent(path));
}

bool AlbumCollection::CCallbackWnd::event(QEvent* event)
{
    if (event->type() == QEvent::Type(QEvent::User + kReadyMessage)) {
        Ready(static_cast<ReadyEvent*>(event)->m_strPath);
        return true;
    }
    return QObject::event(event);
}
