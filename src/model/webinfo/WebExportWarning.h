#pragma once

#include "model/webinfo/WebEditCommand.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/mfc/CString.h"

// One publishing warning: its kind, the text shown to the user, and the edit
// action that leads back to the object or setting that caused it (or none).
// Copies clone the edit action.
class WebExportWarning
{
public:
    WebExportWarning() = default;
    // Takes over the command (null for none).
    WebExportWarning(int kind, const CString& text, WebEditCommand* command = nullptr)
        : m_nKind(kind), m_strText(text), m_pCommand(command)
    {
    }

    int GetKind() const { return m_nKind; }
    const CString& GetText() const { return m_strText; }
    // Null when the warning has no edit action.
    WebEditCommand* GetCommand() const { return m_pCommand.get(); }

private:
    int m_nKind = 0;
    CString m_strText;
    Kernel::ClonePtr<WebEditCommand> m_pCommand;
};
