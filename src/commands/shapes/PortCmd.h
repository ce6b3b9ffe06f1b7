#pragma once

#include "commands/SelectionCmd.h"
#include "platform/mfc/CPoint.h"

class Port;

// Adds, deletes or moves a connection point of the single selected object.
// The command owns the port exactly while it is not in the object.
class PortCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(PortCmd)

public:
    enum Kind
    {
        Add = 0,
        Delete = 1,
        Move = 2
    };

    // Add: the command takes the port until it goes into the object.
    PortCmd(LONG kind, Port* port);
    // Move: the port's new position in the object's space.
    PortCmd(LONG kind, Port* port, const CPoint& newPosition);
    ~PortCmd() override;

    // "Add Connection Point", "Delete Connection Point", "Move Connection
    // Point"; empty for other kinds.
    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    bool OwnsPort() const { return m_bOwnsPort; }

private:
    // Forward: the kind's change; backward: its reverse. A link that
    // still uses the port keeps it in the object, and then nothing is
    // done, not even a hint.
    void Change(bool forward);
    void Put(bool forward);

    LONG m_nKind;
    Port* m_pPort;
    CPoint m_ptNewPosition;
    CPoint m_ptOldPosition;
    bool m_bOwnsPort;
    // Whether the change is in force: a Do that failed part way leaves
    // Undo only what was done.
    bool m_bApplied = false;
    // Where a deleted port stood among the user ports.
    int m_nUserIndex = -1;
};
