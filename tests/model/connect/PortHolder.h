#pragma once

#include "model/connect/Connectable.h"

class DrawObject;

// The connection part of a given drawable, apart from the drawable.
class PortHolder : public Connectable
{
public:
    explicit PortHolder(DrawObject* owner) : m_owner(owner) {}
    const DrawObject* GetOwner() const override { return m_owner; }
    DrawObject* GetOwner() override { return m_owner; }

private:
    DrawObject* m_owner;
};
