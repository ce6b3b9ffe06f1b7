#pragma once

#include <atomic>
#include <vector>

#include "platform/common/threads/VCWorkerThread.h"

class DornelDoc;
class DrawObject;
class DrawObjectPreviewInterface;

// Draws 100 by 100 pixel previews of a list of objects in the background,
// one at a time, reporting each to the receiver. The owner fills the list
// before Start and keeps the objects (and their document) unchanged until
// the thread has finished or was aborted and waited for.
class DrawObjectPreviewThread : public VCWorkerThread
{
public:
    DrawObjectPreviewThread(DornelDoc* document, DrawObjectPreviewInterface* receiver);
    ~DrawObjectPreviewThread() override;

    void AddObject(DrawObject* object) { m_Objects.push_back(object); }
    const std::vector<DrawObject*>& GetObjects() const { return m_Objects; }

protected:
    void Execute() override;
    void OnAbort() override;

private:
    std::atomic<bool> m_bAbort{false};
    DornelDoc* m_pDocument;
    DrawObjectPreviewInterface* m_pReceiver;
    std::vector<DrawObject*> m_Objects;
};
