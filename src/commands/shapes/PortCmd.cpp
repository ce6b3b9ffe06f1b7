/*
 * Adds, deletes or moves one port of the single selected object, and reverses the same change.
 * Redo and Undo both call Change with a direction; it refuses what cannot be done, sends the
 * hints, and either moves the port or has Put insert or remove it. The applied flag changes only
 * when the change went through, so Undo after a refused Redo does nothing.
 */
#include "commands/shapes/PortCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/connect/Port.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(PortCmd, SelectionCmd)

namespace {
constexpr UINT IDS_ADD_PORT = 4635;
constexpr UINT IDS_DELETE_PORT = 4636;
constexpr UINT IDS_MOVE_PORT = 4637;
} // namespace

// A port to be added belongs to the command until Put inserts it; for the other kinds it belongs
// to the object at first.
PortCmd::PortCmd(LONG kind, Port* port) : m_nKind(kind), m_pPort(port), m_bOwnsPort(kind == Add && port)
{
}

PortCmd::PortCmd(LONG kind, Port* port, const CPoint& newPosition)
    : m_nKind(kind), m_pPort(port), m_ptNewPosition(newPosition), m_bOwnsPort(kind == Add && port)
{
}

PortCmd::~PortCmd()
{
    if (m_bOwnsPort)
        delete m_pPort;
}

CString PortCmd::GetDescription(int) const
{
    switch (m_nKind) {
    case Add:
        return LoadResString(IDS_ADD_PORT);
    case Delete:
        return LoadResString(IDS_DELETE_PORT);
    case Move:
        return LoadResString(IDS_MOVE_PORT);
    default:
        return CString();
    }
}

void PortCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    if (!GetSingleObject())
        return;
    Redo();
}

void PortCmd::Redo()
{
    if (!m_bApplied)
        Change(true);
}

void PortCmd::Undo()
{
    if (m_bApplied)
        Change(false);
}

void PortCmd::Change(bool forward)
{
    DrawObject* object = GetSingleObject();
    if (!object || !m_pPort || m_nKind < Add || m_nKind > Move)
        return;
    // Only a user port comes out, and not while a link uses it: the link
    // would be left on no port.
    if (m_nKind != Move && (m_nKind == Add) != forward) {
        int index = -1;
        for (int i = 0; i < object->GetUserPortCount() && index < 0; ++i)
            if (object->GetUserPort(i) == m_pPort)
                index = i;
        // Port numbers count the default ports first: with 4 of them, user port 1 is number 5.
        if (index < 0 || object->IsPortLinked(object->GetDefaultPortCount() + index))
            return;
    }
    UpdateViews(SelectionHint::BeforeChange);
    if (m_nKind == Move) {
        if (forward) {
            // Read at each forward move, so Undo returns the port to where this run found it.
            m_ptOldPosition = m_pPort->GetPosition();
            m_pPort->SetPosition(m_ptNewPosition);
        } else {
            m_pPort->SetPosition(m_ptOldPosition);
        }
        object->RecalcPortBounds();
        m_bApplied = forward;
    } else {
        UpdateViews(SelectionHint::Deselect);
        Put(forward);
        UpdateViews(SelectionHint::Select);
    }
    UpdateViews(SelectionHint::AfterChange);
}

void PortCmd::Put(bool forward)
{
    DrawObject* object = GetSingleObject();
    // True for an Add being undone and for a Delete being done, the two cases where the port
    // leaves the object and the command becomes its owner.
    const bool takesOut = (m_nKind == Add) != forward;
    if (takesOut) {
        const int index = object->RemoveUserPort(m_pPort);
        if (index < 0)
            return;
        m_nUserIndex = index;
        m_bOwnsPort = true;
    } else {
        // A deleted port goes back where it stood, so that the numbers the
        // links use are those of before.
        object->InsertUserPort(m_nKind == Delete ? m_nUserIndex : -1, m_pPort);
        m_pPort->SetOwner(object);
        m_bOwnsPort = false;
    }
    m_bApplied = forward;
}
