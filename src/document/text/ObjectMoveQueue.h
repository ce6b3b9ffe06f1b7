#pragma once

#include <vector>

class DornelDoc;
class DrawObject;

// Moves of objects anchored in text, held until the text layout that
// caused them is done, then applied in order.
class ObjectMoveQueue
{
public:
    explicit ObjectMoveQueue(DornelDoc* document) : m_pDocument(document) {}

    DornelDoc* GetDocument() const { return m_pDocument; }
    int GetCount() const { return static_cast<int>(m_objects.size()); }
    // Queued once, however often it is asked for.
    void Queue(DrawObject* object);
    // An object leaving the document leaves the queue too.
    void Forget(const DrawObject* object);
    // Drops every queued move.
    void Reset() { m_objects.clear(); }

private:
    DornelDoc* m_pDocument;
    std::vector<DrawObject*> m_objects;
};
