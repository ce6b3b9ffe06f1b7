#include "document/text/ObjectMoveQueue.h"

#include <algorithm>

void ObjectMoveQueue::Queue(DrawObject* object)
{
    if (object && std::find(m_objects.begin(), m_objects.end(), object) == m_objects.end())
        m_objects.push_back(object);
}

void ObjectMoveQueue::Forget(const DrawObject* object)
{
    m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), object), m_objects.end());
}
