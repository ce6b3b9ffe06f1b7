#pragma once

#include "platform/kernel/IClassProperty.h"

// One pass over an object's named properties in either direction, the way
// CArchive::IsStoring serves both directions of Serialize: a class lists
// each property once (key, field, default) and the same list writes it and
// reads it back, so writer and reader cannot disagree on a key or default.
//
// The typed Exchange functions of each layer (the model's property
// functions, the graphics values' Props) take a PropertyExchange first and
// call that layer's writer or reader. They answer what the reader answers
// (true when the key was found and read) and true when writing.
class PropertyExchange
{
public:
    enum Direction
    {
        Store,
        Load
    };

    PropertyExchange(IClassProperty* node, Direction direction) : m_pNode(node), m_direction(direction) {}

    IClassProperty* GetNode() const { return m_pNode; }
    bool IsStoring() const { return m_direction == Store; }
    bool IsLoading() const { return m_direction == Load; }
    // A pass over a child node in the same direction.
    PropertyExchange Child(IClassProperty* node) const { return PropertyExchange(node, m_direction); }

private:
    IClassProperty* m_pNode;
    Direction m_direction;
};
