#pragma once

#include "platform/mfc/CPoint.h"

class CArchive;
class DrawObject;

// One half of a connection: port `port` of `object` meets port
// `otherPort` of `otherObject` at a spread point. The other object holds
// the mirrored half. Links are relations of the running document; only
// older documents stored them.
class Link
{
public:
    Link() = default;
    Link(DrawObject* object, int port, DrawObject* otherObject, int otherPort, const CPoint& point)
        : m_pObject(object), m_nPort(port), m_pOtherObject(otherObject), m_nOtherPort(otherPort),
          m_ptPoint(point)
    {
    }
    Link(const Link&) = default;
    Link& operator=(const Link&) = default;
    virtual ~Link() = default;

    virtual Link* Clone() const { return new Link(*this); }

    DrawObject* GetObject() const { return m_pObject; }
    int GetPort() const { return m_nPort; }
    void SetPort(int port) { m_nPort = port; }
    DrawObject* GetOtherObject() const { return m_pOtherObject; }
    int GetOtherPort() const { return m_nOtherPort; }
    void SetOtherPort(int port) { m_nOtherPort = port; }
    const CPoint& GetPoint() const { return m_ptPoint; }
    void SetPoint(const CPoint& point) { m_ptPoint = point; }

    // All five fields.
    bool operator==(const Link& other) const;
    bool operator!=(const Link& other) const { return !(*this == other); }

    // Schema 3: the two port indices (schema 3 only), the two objects as
    // object references, the point and a reserved word.
    void Serialize(CArchive& ar);

private:
    DrawObject* m_pObject = nullptr;
    int m_nPort = 0;
    DrawObject* m_pOtherObject = nullptr;
    int m_nOtherPort = 0;
    CPoint m_ptPoint;
};
