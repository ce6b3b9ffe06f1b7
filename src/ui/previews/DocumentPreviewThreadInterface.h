#pragma once

class DocumentPreviewThread;

// Told, on the worker thread, when a DocumentPreviewThread has looked for
// its file's preview (found or not).
class DocumentPreviewThreadInterface
{
public:
    virtual ~DocumentPreviewThreadInterface() = default;
    virtual void OnPreviewReady(DocumentPreviewThread* thread) = 0;
};
