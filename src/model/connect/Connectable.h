#pragma once

#include <QVector>

#include <atomic>

#include "platform/common/threads/VCCriticalSection.h"
#include "platform/mfc/CRect.h"

class CArchive;
class DrawObject;
class IClassProperty;
class Link;
class Port;
class V2DLtGeneral;

using PortArray = QVector<Port*>;
using LinkArray = QVector<Link*>;

// The connection part of a drawable: the default ports its shape gives,
// the extra ports a user added, the connector links attached to them and
// the extent of the ports. It has its own virtual table; the drawable
// overrides the port operations.
//
// Ports are numbered default ports first, then user ports. All ports and
// links are owned; the mirrored links held by other objects are not.
class Connectable
{
public:
    Connectable() = default;
    Connectable(const Connectable&) = delete;
    Connectable& operator=(const Connectable&) = delete;
    virtual ~Connectable();

    // The drawable whose ports these are.
    virtual const DrawObject* GetOwner() const = 0;
    virtual DrawObject* GetOwner() = 0;
    // Collects the default ports again from the owner's shape. This part
    // alone knows no shape, so it only drops them.
    virtual void RebuildPorts();
    // Appends the owner's standard ports to the array; none here.
    virtual void AddDefaultPorts(PortArray& ports);
    virtual bool IsConnector() const { return false; }
    // A connector moves its end lying at `end` to the spread point `to`;
    // objects without ends answer false.
    virtual bool MoveEndAt(const CPoint& end, const CPoint& to) { return false; }
    // Under the bounds lock: the union of the 1-by-1 rectangles at every
    // default and user port, empty without ports.
    virtual void RecalcPortBounds();
    virtual CRect GetPortBounds(bool normalise) const;
    // Moves the link points, which are spread points, with the owner.
    virtual void TransformPorts(const V2DLtGeneral& transform);

    // A thread other than the user-interface thread that finds the bounds
    // invalid only marks the default ports stale: the readers below rebuild
    // them on the user-interface thread before they look, so a port they
    // hold is never deleted under them.
    void MarkPortsStale() { m_bPortsStale.store(true); }
    bool ArePortsStale() const { return m_bPortsStale.load(); }
    static bool IsUserInterfaceThread();

    // Default ports, then user ports; GetPort answers null past the end.
    int GetPortCount() const;
    Port* GetPort(int index) const;
    int GetDefaultPortCount() const;
    // The index of that port, or -1.
    int FindPort(const Port* port) const;
    // The index of the first port at the local point, or -1.
    int FindPortAt(const CPoint& point) const;
    bool IsDefaultPort(const Port* port) const;
    // Whether the normalised port bounds, grown by the tolerance on every
    // side, hold the local point.
    bool HitPortBounds(const CPoint& point, int tolerance) const;
    int GetUserPortCount() const { return static_cast<int>(m_UserPorts.size()); }
    Port* GetUserPort(int index) const;

    // Takes the ports of the array (which is left empty), appends them to
    // the default ports and recomputes the bounds.
    void SetPorts(PortArray& ports);
    // Takes the ports of the array (left empty) in place of the default
    // ports, swapped under the bounds lock, and clears the stale mark.
    void ReplaceDefaultPorts(PortArray& ports);
    void ClearDefaultPorts();
    void ClearUserPorts();
    // Takes the port unless it already is a user port; answers its index.
    int AddUserPort(Port* port);
    // Takes the port as the user port at the index (appended past the end);
    // answers its port number. The links to later ports, here and their
    // mirrors, follow the new numbering.
    int InsertUserPort(int index, Port* port);
    // Deletes the user port at the index (counted among user ports only);
    // the links to later ports follow the new numbering.
    void DeleteUserPort(int index);
    // Whether a link of this object uses the port number (or the port).
    bool IsPortLinked(int portIndex) const;
    bool IsPortLinked(const Port* port) const;
    // Takes the user port out, unless a link uses it: the caller owns it
    // then, and the links to later ports follow the new numbering. Answers
    // its index among the user ports, or -1 when nothing was taken.
    int RemoveUserPort(Port* port);

    int GetLinkCount() const { return static_cast<int>(m_Links.size()); }
    Link* GetLink(int index) const;
    // Takes the link, unless an equal one is held: the new one is then deleted.
    void AddLink(Link* link);
    // Takes the link at the index (appended past the end).
    void InsertLink(int index, Link* link);
    // Takes the link at the index out of the list; the caller owns it.
    Link* TakeLink(int index);
    // Takes every entry that is this pointer out of the list, last first;
    // the link is not deleted.
    void RemoveLink(const Link* link);
    void DeleteLinks();
    // Empties the array (deleting its links) and fills it with copies of
    // this object's links.
    void CopyLinksTo(LinkArray& links) const;
    // Deletes this object's links and takes copies of the array's.
    void SetLinks(const LinkArray& links);
    // Takes the mirrored half of each link out of the other object (the
    // connectors stay, unjoined); this object keeps its own halves.
    void DetachLinks();
    // Gives each other object its mirrored half again.
    void AttachLinks();
    // Gives the link's other object the mirrored half of the link.
    void AddMirrorLink(const Link* link);
    // Deletes every link of the link's other object that leads back here.
    void RemoveMirrorLink(const Link* link);

    // Drags the connector ends attached through the link onto its point.
    // Answers whether the link stays: links between two connectors and
    // links to a connector on another spread (or none) do not.
    bool FollowLink(Link* link);
    // Follows every link of this object and of its descendants, deleting
    // those that do not stay. One pass (begun with reset) handles every
    // object once.
    void ValidateLinks(bool reset);
    // Joins the two objects wherever a port of the first and a port of the
    // second lie on the same spread point, both halves added with AddLink.
    // Nothing when they are one object.
    static void ConnectCoincidentPorts(DrawObject* first, DrawObject* second);
    // Follows this object's own links from the last to the first, deleting
    // those that do not stay.
    void FollowOwnLinks();

    // Replaces both port lists by clones of the other's, owned by this
    // object's owner. Links are not copied: they belong to the placed object.
    void CopyPortsFrom(const Connectable& other);

    // Schema 5: the default ports, then the user ports; links are never
    // written. Older schemas are read as far as they hold ports; stored
    // links are dropped (they are derived again from coinciding ports).
    void Serialize(CArchive& ar);
    // "UserPorts": the user port positions, written only when there are any.
    void WriteUserPorts(IClassProperty* node) const;
    // Replaces the user ports by those of "UserPorts" (none when it is
    // missing or unreadable).
    void ReadUserPorts(IClassProperty* node);

private:
    // Moves every link on a port from `first` on by `delta`, with its mirror.
    void RenumberPortsFrom(int first, int delta);
    void SerializePortList(CArchive& ar, PortArray& ports);
    void ReadDroppedLinks(CArchive& ar);

    CRect m_rcPortBounds;
    PortArray m_DefaultPorts;
    PortArray m_UserPorts;
    LinkArray m_Links;
    mutable VCCriticalSection m_BoundsLock;
    std::atomic<bool> m_bPortsStale{false};

    // Rebuilds stale default ports, on the user-interface thread only.
    void RefreshPorts() const;
};
