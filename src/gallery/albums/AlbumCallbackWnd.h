#pragma once

#include <QObject>

#include "gallery/albums/AlbumCollection.h"
#include "gallery/albums/ImageCallbackList.h"
#include "platform/mfc/CString.h"

class IImageCallback;

// The collection's hidden receiver: the thumbnail cache posts it a ready
// notice (carrying its own copy of the path, since the cache may drop the
// entry before the notice arrives), and the registered requesters of that
// path are called on the UI thread.
class AlbumCollection::CCallbackWnd : public QObject
{
public:
    static constexpr int kReadyMessage = 3229;

    void Register(const CString& path, IImageCallback* callback) { m_registrations.Register(path, callback, false); }
    // An empty path removes all of the callback's registrations.
    void Cancel(const CString& path, IImageCallback* callback) { m_registrations.Cancel(path, callback); }
    void Ready(const CString& path);
    // Posts a ready notice from any thread.
    void PostReady(const CString& path);
    std::size_t GetRegistrationCount() const { return m_registrations.GetCount(); }

protected:
    bool event(QEvent* event) override;

private:
    ImageCallbackList m_registrations;
};
