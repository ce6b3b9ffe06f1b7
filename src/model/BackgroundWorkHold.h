#pragma once

#include "model/IDornelDoc.h"

// Holds the document's background work back for a scope, resuming it on
// every way out.
class BackgroundWorkHold
{
public:
    BackgroundWorkHold(IDornelDoc* document, bool autoSave, bool exportCache, bool stopCache)
        : m_pDocument(document)
    {
        if (m_pDocument)
            m_pDocument->SuspendBackgroundWork(autoSave, exportCache, stopCache);
    }
    ~BackgroundWorkHold()
    {
        if (m_pDocument)
            m_pDocument->ResumeBackgroundWork();
    }
    BackgroundWorkHold(const BackgroundWorkHold&) = delete;
    BackgroundWorkHold& operator=(const BackgroundWorkHold&) = delete;

private:
    IDornelDoc* m_pDocument;
};
