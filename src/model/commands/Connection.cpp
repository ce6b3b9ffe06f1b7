#include "model/commands/Connection.h"

#include "model/DrawObject.h"

Connection::Connection(DrawObject* object)
    : TreeConnection(object), m_pObject(object), m_pInlineAnchor(object ? object->GetInlineAnchor() : nullptr)
{
}
