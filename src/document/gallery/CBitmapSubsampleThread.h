#pragma once

#include <vector>

class CObject;
class CView;

// Makes reduced bitmaps for display in the background, for one view; the
// document queues (object, resource, value) triples.
class CBitmapSubsampleThread
{
public:
    struct Request
    {
        CObject* bitmapObject = nullptr;
        const void* resource = nullptr;
        int value = 0;
    };

    explicit CBitmapSubsampleThread(CView* view) : m_pView(view) {}

    CView* GetView() const { return m_pView; }
    void Queue(const Request& request) { m_queue.push_back(request); }
    const std::vector<Request>& GetQueue() const { return m_queue; }

private:
    CView* m_pView;
    std::vector<Request> m_queue;
};
