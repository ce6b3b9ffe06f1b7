#pragma once

#include <utility>
#include <vector>

#include "platform/mfc/CString.h"

class IImageCallback;

// Who waits for which picture's thumbnail: each registration is called
// once, when its path (exactly, letter case included) is ready, and
// forgotten. Not locked: its owner guards it.
class ImageCallbackList
{
public:
    // Once only when asked: a second (path, callback) pair is then ignored.
    void Register(const CString& path, IImageCallback* callback, bool once);
    // An empty path removes all of the callback's registrations.
    void Cancel(const CString& path, IImageCallback* callback);
    // Takes out the registrations of the path and answers their callbacks
    // in order, for the caller to call outside its lock.
    std::vector<IImageCallback*> Take(const CString& path);
    std::size_t GetCount() const { return m_registrations.size(); }

private:
    std::vector<std::pair<CString, IImageCallback*>> m_registrations;
};
