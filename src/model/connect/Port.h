#pragma once

#include "platform/mfc/CPoint.h"

class CArchive;
class DrawObject;

// A connection point of a drawable, at a position in the owner's own
// coordinates. Ports are made on the heap and owned by the port list that
// holds them; the owner is not owned.
class Port
{
public:
    Port() = default;
    Port(DrawObject* owner, const CPoint& position) : m_pOwner(owner), m_ptPosition(position) {}
    Port(const Port&) = default;
    Port& operator=(const Port&) = default;
    virtual ~Port() = default;

    // A new port at the same position, owned by the given object.
    virtual Port* Clone(DrawObject* owner) const;

    DrawObject* GetOwner() const { return m_pOwner; }
    void SetOwner(DrawObject* owner) { m_pOwner = owner; }
    const CPoint& GetPosition() const { return m_ptPosition; }
    void SetPosition(const CPoint& position) { m_ptPosition = position; }

    // Schema 1: the owner as an object reference, then x and y.
    void Serialize(CArchive& ar);

private:
    DrawObject* m_pOwner = nullptr;
    CPoint m_ptPosition;
};
