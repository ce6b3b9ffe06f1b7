#pragma once

#include "commands/SelectionCmd.h"

// Base of the selection commands whose Do, Undo and Redo are one exchange
// of a stored value with the live one. The exchange flips the state at the
// moment it happens, so a Do that failed before exchanging leaves Undo
// nothing to do, and Undo and Redo never exchange twice in a row.
class ExchangeSelectionCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(ExchangeSelectionCmd)

public:
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    // Keeps the selection, then exchanges.
    void Do(Selection* selection) override;

protected:
    // Makes the exchange, calling Exchanged at the moment it is made; does
    // nothing when it cannot be made.
    virtual void Exchange() = 0;
    void Exchanged() { m_bExchanged = !m_bExchanged; }

private:
    bool m_bExchanged = false;
};
