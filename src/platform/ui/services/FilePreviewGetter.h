#pragma once

#include <QImage>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/mfc/CString.h"

// Makes file previews on a thread of its own, one request at a time: a
// request replaces one not yet taken, and the preview of a path that a
// newer request replaced is dropped, so that moving quickly through a
// folder makes little. The ready call runs on the worker thread; it only
// tells the window to take the preview.
class FilePreviewGetter
{
public:
    using Maker = std::function<QImage(const CString& path)>;

    FilePreviewGetter(Maker maker, std::function<void()> ready);
    ~FilePreviewGetter();
    FilePreviewGetter(const FilePreviewGetter&) = delete;
    FilePreviewGetter& operator=(const FilePreviewGetter&) = delete;

    // Drops a finished preview not taken yet.
    void RequestPreview(const CString& path);
    // The last finished preview (a null image for none), once; nothing
    // while none finished since the last take.
    std::optional<QImage> TakePreview();
    bool IsRequestPending() const;
    // Ends the thread after the step it is in; waits for it.
    void Stop();

private:
    void Run();

    Maker m_make;
    std::function<void()> m_ready;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    CString m_requestedPath;
    bool m_bStopping = false;
    bool m_bRequestPending = false;
    std::optional<QImage> m_result;
    std::thread m_thread;
};
