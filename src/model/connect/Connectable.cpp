/*
 * Keeps a drawable's ports and the links that join them to ports of other drawables. Ports share
 * one number range, default ports first and user ports after them; links name ports by that
 * number, so inserting or removing a user port renumbers links here and their mirrors on the other
 * object. Default ports are rebuilt lazily, when a method that reads them finds the stale flag
 * set. DetachLinks and AttachLinks drop and recreate the mirrors, while ValidateLinks makes
 * connector ends follow the ports. Archives are written with ports but without links.
 */
#include "model/connect/Connectable.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QList>
#include <QThread>

#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/SpreadRect.h"
#include "model/connect/Link.h"
#include "model/connect/Port.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/GeomFormat.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace {

constexpr int kSchema = 5;
// The smallest stored port: its schema and its position.
constexpr UINT kMinPortSize = 4 + 8;
constexpr const char16_t* kUserPortsKey = u"UserPorts";

void DeletePorts(PortArray& ports)
{
    // Read through a const view: a non-const walk of an empty list would
    // allocate it first.
    for (Port* port : std::as_const(ports))
        delete port;
    ports.clear();
}

} // namespace

// Frees this side's links only; mirrors held by other objects go on naming the owner unless
// DetachLinks has run before.
Connectable::~Connectable()
{
    DeletePorts(m_DefaultPorts);
    DeletePorts(m_UserPorts);
    DeleteLinks();
}

// This version leaves the object with no default ports; user ports are untouched, though their
// numbers drop by the count of default ports removed.
void Connectable::RebuildPorts()
{
    m_bPortsStale.store(false);
    ClearDefaultPorts();
}

bool Connectable::IsUserInterfaceThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    // Without a Qt application there is no interface thread to compare with, so any thread counts
    // as one and ports still get rebuilt.
    return !application || QThread::currentThread() == application->thread();
}

void Connectable::RefreshPorts() const
{
    // Rebuilding deletes Port objects that the interface thread may be using, so another thread
    // leaves the flag set and reads the ports as they stand. On the interface thread, a default
    // port pointer kept from before a refresh may no longer be valid after it.
    if (!m_bPortsStale.load() || !IsUserInterfaceThread())
        return;
    auto* self = const_cast<Connectable*>(this);
    // Cleared first: building the ports may read them again.
    self->m_bPortsStale.store(false);
    self->RebuildPorts();
}

int Connectable::GetPortCount() const
{
    RefreshPorts();
    return static_cast<int>(m_DefaultPorts.size() + m_UserPorts.size());
}

int Connectable::GetDefaultPortCount() const
{
    RefreshPorts();
    return static_cast<int>(m_DefaultPorts.size());
}

// Gives the number links use, the inverse of GetPort: with 4 default ports, the user port at index
// 1 is 5. The casts serve the list's search; the port is not changed.
int Connectable::FindPort(const Port* port) const
{
    if (!port)
        return -1;
    RefreshPorts();
    if (const int index = static_cast<int>(m_DefaultPorts.indexOf(const_cast<Port*>(port))); index >= 0)
        return index;
    const int index = static_cast<int>(m_UserPorts.indexOf(const_cast<Port*>(port)));
    return index >= 0 ? static_cast<int>(m_DefaultPorts.size()) + index : -1;
}

int Connectable::FindPortAt(const CPoint& point) const
{
    const int count = GetPortCount();
    for (int i = 0; i < count; ++i) {
        // Needs an exact match, and the lowest number wins, so a default port comes before a user
        // port at the same position.
        if (GetPort(i)->GetPosition() == point)
            return i;
    }
    return -1;
}

bool Connectable::IsDefaultPort(const Port* port) const
{
    RefreshPorts();
    return port && m_DefaultPorts.contains(const_cast<Port*>(port));
}

bool Connectable::HitPortBounds(const CPoint& point, int tolerance) const
{
    RefreshPorts();
    CRect bounds = GetPortBounds(true);
    // Tested before inflating: an empty rectangle grown by the tolerance would start to report
    // hits for an object that has no ports.
    if (bounds.IsRectEmpty())
        return false;
    bounds.InflateRect(tolerance, tolerance);
    // Right and bottom are excluded, which suits bounds one unit wider than the ports: a port at x
    // 10 gives 10 to 11, and tolerance 2 gives 8 to 13, so x from 8 to 12 hits, two units on
    // either side.
    return point.x >= bounds.left && point.x < bounds.right && point.y >= bounds.top && point.y < bounds.bottom;
}

void Connectable::AddDefaultPorts(PortArray& ports)
{
}

void Connectable::RecalcPortBounds()
{
    VCCriticalSectionLocker lock(m_BoundsLock);
    CRect bounds;
    for (const PortArray* list : {&m_DefaultPorts, &m_UserPorts}) {
        for (const Port* port : *list) {
            const CPoint& p = port->GetPosition();
            // Each port counts as a one-unit square because a union ignores empty rectangles; a
            // square of no size would drop the port from the bounds.
            bounds |= CRect(p.x, p.y, p.x + 1, p.y + 1);
        }
    }
    m_rcPortBounds = bounds;
}

CRect Connectable::GetPortBounds(bool normalise) const
{
    CRect bounds;
    {
        // Copied whole under the lock, so a recalculation on another thread cannot leave the
        // caller with a mix of old and new edges.
        VCCriticalSectionLocker lock(m_BoundsLock);
        bounds = m_rcPortBounds;
    }
    if (normalise)
        bounds.NormalizeRect();
    return bounds;
}

// Moves the points stored in the links; the positions in the port lists stay as they are.
void Connectable::TransformPorts(const V2DLtGeneral& transform)
{
    for (Link* link : std::as_const(m_Links)) {
        CPoint point = link->GetPoint();
        transform.ApplyTo(point);
        link->SetPoint(point);
    }
}

Port* Connectable::GetPort(int index) const
{
    RefreshPorts();
    if (index < 0)
        return nullptr;
    if (index < m_DefaultPorts.size())
        return m_DefaultPorts[index];
    // From here the index counts user ports: with 4 default ports, 5 becomes 1.
    index -= static_cast<int>(m_DefaultPorts.size());
    return index < m_UserPorts.size() ? m_UserPorts[index] : nullptr;
}

// Takes an index among the user ports alone, not a port number, and needs no refresh because a
// rebuild concerns the default ports.
Port* Connectable::GetUserPort(int index) const
{
    return index >= 0 && index < m_UserPorts.size() ? m_UserPorts[index] : nullptr;
}

void Connectable::SetPorts(PortArray& ports)
{
    // Adds to the default ports already held rather than replacing them. The ports now belong to
    // this object, so the caller's list is emptied to keep a single owner.
    m_DefaultPorts += ports;
    ports.clear();
    RecalcPortBounds();
}

void Connectable::ReplaceDefaultPorts(PortArray& ports)
{
    PortArray old;
    {
        VCCriticalSectionLocker lock(m_BoundsLock);
        // After this swap the member list is empty, so the next one installs the new ports and
        // leaves the caller's list empty. The old ports are deleted once the lock is released, and
        // RecalcPortBounds then takes the same lock for itself.
        old.swap(m_DefaultPorts);
        m_DefaultPorts.swap(ports);
        m_bPortsStale.store(false);
    }
    DeletePorts(old);
    RecalcPortBounds();
}

void Connectable::ClearDefaultPorts()
{
    DeletePorts(m_DefaultPorts);
    RecalcPortBounds();
}

void Connectable::ClearUserPorts()
{
    DeletePorts(m_UserPorts);
    RecalcPortBounds();
}

// Takes over the port and returns its number, counted after the default ports. A port already held
// is not added again; its present number is returned.
int Connectable::AddUserPort(Port* port)
{
    int position = static_cast<int>(m_UserPorts.indexOf(port));
    if (position < 0) {
        m_UserPorts.append(port);
        position = static_cast<int>(m_UserPorts.size()) - 1;
    }
    RecalcPortBounds();
    return GetDefaultPortCount() + position;
}

int Connectable::InsertUserPort(int index, Port* port)
{
    if (index < 0 || index > m_UserPorts.size())
        index = static_cast<int>(m_UserPorts.size());
    // Done while the links still carry the old numbers. With 4 default ports, inserting at user
    // index 1 moves links on port 5 and above up by one, which frees 5 for the new port.
    RenumberPortsFrom(GetDefaultPortCount() + index, 1);
    m_UserPorts.insert(index, port);
    RecalcPortBounds();
    return GetDefaultPortCount() + index;
}

// Takes over the link as given: unlike AddLink it does not look for duplicates, and no mirror is
// made on the other object. An index out of range appends.
void Connectable::InsertLink(int index, Link* link)
{
    if (index < 0 || index > m_Links.size())
        index = static_cast<int>(m_Links.size());
    m_Links.insert(index, link);
}

void Connectable::DeleteUserPort(int index)
{
    if (index < 0 || index >= m_UserPorts.size())
        return;
    delete m_UserPorts.takeAt(index);
    RenumberPortsFrom(GetDefaultPortCount() + index + 1, -1);
    RecalcPortBounds();
}

bool Connectable::IsPortLinked(int portIndex) const
{
    // Compares port numbers, so the argument counts default ports first.
    return std::any_of(m_Links.begin(), m_Links.end(), [portIndex](const Link* link) { return link->GetPort() == portIndex; });
}

bool Connectable::IsPortLinked(const Port* port) const
{
    const int index = FindPort(port);
    return index >= 0 && IsPortLinked(index);
}

// Hands the port back to the caller without deleting it, and returns its index among the user
// ports, not its number. A port that is not held or still carries a link stays where it is, and
// the result is -1.
int Connectable::RemoveUserPort(Port* port)
{
    const int index = static_cast<int>(m_UserPorts.lastIndexOf(port));
    if (index < 0 || IsPortLinked(GetDefaultPortCount() + index)) {
        RecalcPortBounds();
        return -1;
    }
    m_UserPorts.removeAt(index);
    // Links above the gap close up: with 4 default ports, removing user index 1 turns port 6 into
    // 5.
    RenumberPortsFrom(GetDefaultPortCount() + index + 1, -1);
    RecalcPortBounds();
    return index;
}

void Connectable::RenumberPortsFrom(int first, int delta)
{
    const DrawObject* owner = GetOwner();
    // Farthest first, so no link is moved onto a number another one still holds.
    std::vector<Link*> moved;
    for (Link* link : std::as_const(m_Links)) {
        if (link->GetPort() >= first)
            moved.push_back(link);
    }
    // For delta 1, links on 5 and 6 go 6 to 7 first, then 5 to 6. The other way round, a mirror
    // just moved from 5 to 6 could match again when the link on 6 has its turn.
    std::sort(moved.begin(), moved.end(), [delta](const Link* a, const Link* b) {
        return delta > 0 ? a->GetPort() > b->GetPort() : a->GetPort() < b->GetPort();
    });
    for (Link* link : moved) {
        if (DrawObject* other = link->GetOtherObject(); other && other != owner) {
            for (Link* mirror : static_cast<Connectable*>(other)->m_Links) {
                // The mirror is found by the old number, so it has to be changed before the link
                // itself is.
                if (mirror->GetOtherObject() == owner && mirror->GetOtherPort() == link->GetPort() &&
                    mirror->GetPort() == link->GetOtherPort())
                    mirror->SetOtherPort(link->GetPort() + delta);
            }
        }
        link->SetPort(link->GetPort() + delta);
    }
}

Link* Connectable::TakeLink(int index)
{
    // The link leaves the list undeleted, and the caller owns it from then on.
    return index >= 0 && index < m_Links.size() ? m_Links.takeAt(index) : nullptr;
}

void Connectable::RemoveLink(const Link* link)
{
    // Takes out the pointer without deleting the link. Walking down keeps a removal from shifting
    // entries still to be visited.
    for (qsizetype i = m_Links.size() - 1; i >= 0; --i) {
        if (m_Links[i] == link)
            m_Links.removeAt(i);
    }
}

Link* Connectable::GetLink(int index) const
{
    return index >= 0 && index < m_Links.size() ? m_Links[index] : nullptr;
}

void Connectable::AddLink(Link* link)
{
    if (!link)
        return;
    for (const Link* held : std::as_const(m_Links)) {
        // The same pointer must not reach the test below, which would delete a link the list still
        // holds.
        if (held == link)
            return;
        if (*held == *link) {
            // The list owns what it is passed, so a duplicate is deleted here; callers must not
            // use the link after the call.
            delete link;
            return;
        }
    }
    m_Links.append(link);
}

void Connectable::DeleteLinks()
{
    for (Link* link : std::as_const(m_Links))
        delete link;
    m_Links.clear();
}

// Replaces the caller's links with clones, deleting the ones it held; the caller owns the clones.
void Connectable::CopyLinksTo(LinkArray& links) const
{
    for (Link* link : std::as_const(links))
        delete link;
    links.clear();
    for (const Link* link : m_Links)
        links.append(link->Clone());
}

// Deletes the mirrors on the other objects but keeps this object's own links, from which
// AttachLinks can make the mirrors again.
void Connectable::DetachLinks()
{
    const DrawObject* owner = GetOwner();
    for (const Link* link : std::as_const(m_Links)) {
        Connectable* other = link->GetOtherObject();
        if (!other || other == this)
            continue;
        LinkArray& theirs = other->m_Links;
        for (auto it = theirs.begin(); it != theirs.end();) {
            Link* mirror = *it;
            // A mirror has the two ports crossed: a link from port 2 here to port 5 there is
            // matched by one from 5 to 2. Other links between the same two objects stay.
            if (mirror->GetOtherObject() == owner && mirror->GetPort() == link->GetOtherPort() &&
                mirror->GetOtherPort() == link->GetPort()) {
                delete mirror;
                it = theirs.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void Connectable::AttachLinks()
{
    for (const Link* link : std::as_const(m_Links))
        AddMirrorLink(link);
}

void Connectable::AddMirrorLink(const Link* link)
{
    DrawObject* owner = GetOwner();
    DrawObject* other = link ? link->GetOtherObject() : nullptr;
    if (!other || other == owner)
        return;
    // Same link seen from the other end, at the same point. AddLink takes it over and drops it if
    // an equal one is held.
    other->AddLink(new Link(other, link->GetOtherPort(), owner, link->GetPort(), link->GetPoint()));
}

void Connectable::RemoveMirrorLink(const Link* link)
{
    const DrawObject* owner = GetOwner();
    DrawObject* other = link ? link->GetOtherObject() : nullptr;
    if (!other || other == owner)
        return;
    LinkArray& theirs = static_cast<Connectable*>(other)->m_Links;
    for (qsizetype i = theirs.size() - 1; i >= 0; --i) {
        // Matched by object alone, so all links the other object has to this one go, whatever
        // their ports; DetachLinks compares ports as well.
        if (theirs[i]->GetOtherObject() == owner)
            delete theirs.takeAt(i);
    }
}

// Returns whether the link is to be kept; on false FollowOwnLinks removes and deletes it. A
// connector keeps its links except those to another connector, whose mirrors are removed here. Any
// other object keeps only links to connectors on its own spread, and moves the connector ends
// attached at the link's port.
bool Connectable::FollowLink(Link* link)
{
    DrawObject* owner = GetOwner();
    DrawObject* other = link->GetOtherObject();
    if (IsConnector()) {
        if (other && other != owner && other->IsConnector()) {
            RemoveMirrorLink(link);
            return false;
        }
        return true;
    }
    if (!other || other == owner || !other->IsConnector())
        return false;
    DrawObject* spread = other->GetSpread();
    if (!spread || spread != owner->GetSpread())
        return false;

    // Moving an end validates the connector, which may drop its links:
    // walk a copy and skip what is gone.
    const LinkArray theirs = static_cast<const Connectable*>(other)->m_Links;
    for (Link* end : theirs) {
        // Compares the pointer without reading through it, since the link may have been deleted by
        // an earlier move.
        if (!static_cast<const Connectable*>(other)->m_Links.contains(end))
            continue;
        if (end->GetOtherObject() != owner || end->GetOtherPort() != link->GetPort())
            continue;
        // The box is taken before and after the move and the two are joined, so the place the
        // connector left is redrawn too.
        const CRect before = other->GetWorldBBox();
        other->MoveEndAt(end->GetPoint(), link->GetPoint());
        CRect area = other->GetWorldBBox();
        area |= before;
        SpreadRect::Redraw(dynamic_cast<Spread*>(spread), area);
    }
    return true;
}

void Connectable::FollowOwnLinks()
{
    for (qsizetype i = m_Links.size() - 1; i >= 0; --i) {
        // Following a link may drop others from this list, so an index that was in range can now
        // lie past the end.
        if (i >= m_Links.size())
            continue;
        Link* link = m_Links[i];
        if (!FollowLink(link)) {
            // Out of the list before it is deleted, so that the list never holds a freed link.
            RemoveLink(link);
            delete link;
        }
    }
}

namespace {

// Depth first: a child's children, then the child's own links.
void FollowLinksBelow(DrawObject* parent)
{
    for (Tree* child = parent->GetFirstChild(); child;) {
        // Read before the child is handled, so the walk goes on even if following links changes
        // the child's place.
        Tree* next = child->GetNextSibling();
        if (auto* object = dynamic_cast<DrawObject*>(child)) {
            FollowLinksBelow(object);
            object->FollowOwnLinks();
        }
        child = next;
    }
}

QList<const Connectable*>& VisitedThisPass()
{
    // One list shared by all objects and without a lock, so a pass has to stay on one thread.
    static QList<const Connectable*> visited;
    return visited;
}

} // namespace

void Connectable::ConnectCoincidentPorts(DrawObject* first, DrawObject* second)
{
    if (!first || !second || first == second)
        return;
    const V2DLtGeneral firstWorld = first->GetWorldTransform();
    const V2DLtGeneral secondWorld = second->GetWorldTransform();
    // Filled in port order, so an index into it is also the port number on the second object. The
    // points are in world coordinates, because the two objects may have different transforms.
    std::vector<CPoint> theirs;
    for (int i = 0; i < second->GetPortCount(); ++i) {
        CPoint point = second->GetPort(i)->GetPosition();
        secondWorld.ApplyTo(point);
        theirs.push_back(point);
    }
    for (int j = 0; j < first->GetPortCount(); ++j) {
        CPoint point = first->GetPort(j)->GetPosition();
        firstWorld.ApplyTo(point);
        for (int i = 0; i < static_cast<int>(theirs.size()); ++i) {
            if (theirs[static_cast<std::size_t>(i)] != point)
                continue;
            // Both sides get a link, each the mirror of the other: port 2 of the first meeting
            // port 0 of the second gives 2 to 0 here and 0 to 2 there.
            first->AddLink(new Link(first, j, second, i, point));
            second->AddLink(new Link(second, i, first, j, point));
        }
    }
}

void Connectable::ValidateLinks(bool reset)
{
    QList<const Connectable*>& visited = VisitedThisPass();
    // A reset starts a new pass; calls made within a pass leave it off, so that objects already
    // handled are skipped.
    if (reset)
        visited.clear();
    if (visited.contains(this))
        return;
    // Marked before its links are followed: moving a connector can lead back to this object, and
    // the mark is what ends that loop.
    visited.append(this);
    FollowOwnLinks();
    if (DrawObject* owner = GetOwner())
        FollowLinksBelow(owner);
}

void Connectable::SetLinks(const LinkArray& links)
{
    // Its own list would be emptied by DeleteLinks before it could be copied.
    if (&links == &m_Links)
        return;
    DeleteLinks();
    for (const Link* link : links)
        m_Links.append(link->Clone());
}

void Connectable::CopyPortsFrom(const Connectable& other)
{
    if (&other == this)
        return;
    DrawObject* owner = GetOwner();
    DeletePorts(m_DefaultPorts);
    DeletePorts(m_UserPorts);
    // Clones are made for this owner, not the source's, since ports name the object they belong
    // to. Links are not copied.
    for (const Port* port : other.m_DefaultPorts)
        m_DefaultPorts.append(port->Clone(owner));
    for (const Port* port : other.m_UserPorts)
        m_UserPorts.append(port->Clone(owner));
    RecalcPortBounds();
}

void Connectable::SerializePortList(CArchive& ar, PortArray& ports)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<ULONGLONG>(ports.size()));
        for (Port* port : ports)
            port->Serialize(ar);
        return;
    }
    const ULONGLONG count = ar.ReadCount(kMinPortSize);
    // Ports are read into a list of their own first: if the archive throws midway, the ports read
    // so far are freed and the old list is still whole.
    std::vector<std::unique_ptr<Port>> read;
    read.reserve(static_cast<size_t>(count));
    for (ULONGLONG i = 0; i < count; ++i) {
        auto port = std::make_unique<Port>();
        port->Serialize(ar);
        read.push_back(std::move(port));
    }
    DeletePorts(ports);
    for (auto& port : read)
        ports.append(port.release());
}

// Reads stored links just to move the archive past them; what follows would otherwise be read from
// the wrong place.
void Connectable::ReadDroppedLinks(CArchive& ar)
{
    // Each stored link holds at least its schema, two object tags, the
    // point and the reserved word.
    const ULONGLONG count = ar.ReadCount(4 + 8 + 4);
    for (ULONGLONG i = 0; i < count; ++i) {
        Link link;
        link.Serialize(ar);
    }
}

void Connectable::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        int schema = kSchema;
        VCFF::SerializeSchema(ar, schema);
        SerializePortList(ar, m_DefaultPorts);
        SerializePortList(ar, m_UserPorts);
        return;
    }

    int schema = 0;
    VCFF::SerializeSchema(ar, schema);
    // A newer layout cannot be skipped: what follows would be misread.
    if (schema > kSchema)
        throw CArchiveException(CArchiveException::badSchema);

    // Schema 1 holds ports and links, both read and discarded; 3 holds two port lists; 4 has links
    // to discard ahead of the ports; 5 is what storing writes. For other values nothing more is
    // read.
    switch (schema) {
    case 1: {
        PortArray dropped;
        SerializePortList(ar, dropped);
        DeletePorts(dropped);
        ReadDroppedLinks(ar);
        break;
    }
    case 3:
        SerializePortList(ar, m_DefaultPorts);
        SerializePortList(ar, m_UserPorts);
        break;
    case 4:
        ReadDroppedLinks(ar);
        DeleteLinks();
        SerializePortList(ar, m_DefaultPorts);
        SerializePortList(ar, m_UserPorts);
        break;
    case 5:
        DeleteLinks();
        SerializePortList(ar, m_DefaultPorts);
        SerializePortList(ar, m_UserPorts);
        break;
    default:
        break;
    }

    // Stored ports name their owner; a port of another object would be
    // one nothing keeps in step with this object.
    DrawObject* owner = GetOwner();
    for (const PortArray* list : {&m_DefaultPorts, &m_UserPorts}) {
        for (const Port* port : *list) {
            if (port->GetOwner() != owner)
                throw CArchiveException(CArchiveException::badIndex);
        }
    }
    // The bounds are not stored, so they are worked out from the ports just read.
    RecalcPortBounds();
}

void Connectable::WriteUserPorts(IClassProperty* node) const
{
    // With no user ports the key is not written, and ReadUserPorts takes a missing key as an empty
    // list.
    if (m_UserPorts.isEmpty())
        return;
    std::vector<CPoint> points;
    points.reserve(static_cast<size_t>(m_UserPorts.size()));
    for (const Port* port : m_UserPorts)
        points.push_back(port->GetPosition());
    node->SetValue(kUserPortsKey,
                   CVariant(GeomFormat::FormatPoints(points.data(), static_cast<int>(points.size()))));
}

void Connectable::ReadUserPorts(IClassProperty* node)
{
    // The old ports go before the value is looked at, so a missing or unreadable value leaves the
    // object without user ports.
    DeletePorts(m_UserPorts);
    CVariant value;
    CString text;
    std::vector<CPoint> points;
    if (node->GetValue(kUserPortsKey, value) && value.ToString(text) &&
        GeomFormat::ParsePoints(text, points)) {
        DrawObject* owner = GetOwner();
        // Ports are made in the stored order, which keeps their order among the user ports as it
        // was when written.
        for (const CPoint& point : points)
            m_UserPorts.append(new Port(owner, point));
    }
    RecalcPortBounds();
}
