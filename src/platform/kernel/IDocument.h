#pragma once

// What a property pass asks of the document being read or written.
class IDocument
{
public:
    enum Service { ExportNameRegistry = 4 };

    virtual ~IDocument() = default;
    // The document's service of that number, or null when it has none.
    virtual void* QueryService(int number) = 0;
    // Steps the pass's progress indicator by one.
    virtual void StepProgress() {}
};
