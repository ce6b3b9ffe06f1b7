/*
 * Runs the maker on a worker thread and hands each finished image over through a single slot. A
 * request stores its path, clears the slot and wakes the worker; the worker makes the image, fills
 * the slot and calls ready, after which the owner takes it. One mutex guards the path, the flags
 * and the slot.
 */
#include "platform/ui/services/FilePreviewGetter.h"

#include "platform/common/VCFileDialog.h"

// The thread starts here, and can since it is declared last: the lock, flags and functions it uses
// are already built.
FilePreviewGetter::FilePreviewGetter(Maker maker, std::function<void()> ready)
    : m_make(std::move(maker)), m_ready(std::move(ready)), m_thread([this] { Run(); })
{
}

FilePreviewGetter::~FilePreviewGetter()
{
    Stop();
}

void FilePreviewGetter::RequestPreview(const CString& path)
{
    {
        std::lock_guard guard(m_lock);
        m_requestedPath = path;
        m_bRequestPending = true;
        // A preview not taken yet is of an older path.
        m_result.reset();
    }
    m_wake.notify_one();
}

std::optional<QImage> FilePreviewGetter::TakePreview()
{
    std::lock_guard guard(m_lock);
    std::optional<QImage> result = std::move(m_result);
    m_result.reset();
    return result;
}

bool FilePreviewGetter::IsRequestPending() const
{
    std::lock_guard guard(m_lock);
    return m_bRequestPending;
}

void FilePreviewGetter::Stop()
{
    {
        std::lock_guard guard(m_lock);
        m_bStopping = true;
        // Also makes the worker's newer-preview check answer true and drops an image still being
        // made.
        m_bRequestPending = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void FilePreviewGetter::Run()
{
    VCFileDialog::SetNewerPreviewCheck([this] { return IsRequestPending(); });
    for (;;) {
        CString path;
        {
            std::unique_lock guard(m_lock);
            m_wake.wait(guard, [this] { return m_bStopping || m_bRequestPending; });
            if (m_bStopping)
                return;
            path = m_requestedPath;
            m_requestedPath = CString();
            m_bRequestPending = false;
        }
        // Made without the lock, so requests and takes don't wait for a slow maker.
        QImage preview = m_make ? m_make(path) : QImage();
        {
            std::lock_guard guard(m_lock);
            // A newer path is asked for: its preview is the one to show.
            if (m_bRequestPending)
                continue;
            m_result = std::move(preview);
        }
        if (m_ready)
            m_ready();
    }
}
