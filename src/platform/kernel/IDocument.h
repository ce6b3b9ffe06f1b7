#pragma once

// What a property pass asks of the document being read or written.
class IDocument
{
public:
    // ResourceRegistry answers the document's VorelGDI::IResManager (that
    // interface's own address, so a reader may cast the answer back to it).
    // SideStore answers the package pass's VCSideStore (platform/gdi).
    enum Service { ExportNameRegistry = 4, ResourceRegistry = 5, SideStore = 6 };

    virtual ~IDocument() = default;
    // The document's service of that number, or null when it has none.
    virtual void* QueryService(int number) = 0;
    // Steps the pass's progress indicator by one.
    virtual void StepProgress() {}
};
