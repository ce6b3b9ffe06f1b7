#pragma once

#include "platform/kernel/IClassProperty.h"

// One pass over an object's named properties in either direction, the way
// CArchive::IsStoring serves both directions of Serialize: a class lists
// each property once (key, field, default) and the same list writes it and
// reads it back, so writer and reader cannot disagree on a key or default.
//
// The typed Exchange functions of each layer (the model's property
// functions, Kernel::Props for the platform layers) take a PropertyExchange
// first and call that layer's writer or reader. They answer what that
// layer's reader answers, and true when writing: the model's readers answer
// true when the key was found and read; Kernel::Props answers false only
// for a stored value that is not of the asked type.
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
