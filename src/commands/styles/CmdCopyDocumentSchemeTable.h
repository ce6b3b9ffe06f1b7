#pragma once

#include <vector>

#include "platform/kernel/CPtr.h"

class ColourScheme;
class DornelDoc;

// Merges a template's colour schemes into a document's scheme table and
// can take exactly those additions out and put them back. Not a command of
// its own: the template insertion runs it as part of its step.
class CmdCopyDocumentSchemeTable
{
public:
    CmdCopyDocumentSchemeTable(DornelDoc* source, DornelDoc* target);
    virtual ~CmdCopyDocumentSchemeTable();
    CmdCopyDocumentSchemeTable(const CmdCopyDocumentSchemeTable&) = delete;
    CmdCopyDocumentSchemeTable& operator=(const CmdCopyDocumentSchemeTable&) = delete;

    // A scheme the target holds equal under its own name is not copied; one
    // whose name a different scheme has arrives as name_1, name_2 ..., the
    // first such name that is free.
    void Do();
    void Undo();
    void Redo();

    int GetAddedCount() const { return static_cast<int>(m_Added.size()); }

private:
    void SendSchemesChanged();

    DornelDoc* m_pSource;
    DornelDoc* m_pTarget;
    std::vector<Kernel::CPtr<ColourScheme>> m_Added;
};
