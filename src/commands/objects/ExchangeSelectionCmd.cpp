/*
 * Guards one shared Exchange with a flag: a Do on a command already exchanged stores the selection
 * and changes nothing else.
 */
#include "commands/objects/ExchangeSelectionCmd.h"

IMPLEMENT_DYNAMIC(ExchangeSelectionCmd, SelectionCmd)

void ExchangeSelectionCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void ExchangeSelectionCmd::Redo()
{
    if (!m_bExchanged)
        Exchange();
}

void ExchangeSelectionCmd::Undo()
{
    if (m_bExchanged)
        Exchange();
}
