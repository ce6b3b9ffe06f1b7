/*
 * Keeps pending thumbnail callbacks in one vector in registration order, so Take can answer them
 * in that order. Callbacks are compared by address and not owned.
 */
#include "gallery/albums/ImageCallbackList.h"

#include <algorithm>

void ImageCallbackList::Register(const CString& path, IImageCallback* callback, bool once)
{
    if (!callback)
        return;
    if (once && std::find(m_registrations.begin(), m_registrations.end(), std::make_pair(path, callback)) !=
                    m_registrations.end())
        return;
    m_registrations.emplace_back(path, callback);
}

void ImageCallbackList::Cancel(const CString& path, IImageCallback* callback)
{
    std::erase_if(m_registrations, [&](const auto& registration) {
        return registration.second == callback && (path.IsEmpty() || registration.first == path);
    });
}

std::vector<IImageCallback*> ImageCallbackList::Take(const CString& path)
{
    std::vector<IImageCallback*> taken;
    // The predicate also collects: each registration is tested once, so a callback registered
    // twice for the path is taken twice.
    std::erase_if(m_registrations, [&](const auto& registration) {
        if (registration.first != path)
            return false;
        taken.push_back(registration.second);
        return true;
    });
    return taken;
}
