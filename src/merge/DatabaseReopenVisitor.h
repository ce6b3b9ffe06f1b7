#pragma once

#include <QHash>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class IDornelDoc;
class MergeObject;

// Run once a document has been read: opens the data source of every merge
// object, letting the user find database files that have moved. A file
// replaced once is replaced the same way for every other object of the
// load; a source that still cannot be opened is dropped from its object.
class DatabaseReopenVisitor : public Visitor
{
public:
    enum : UINT
    {
        IDS_FILE_NOT_FOUND = 5391,
    };

    explicit DatabaseReopenVisitor(IDornelDoc* document);

    // Every merge object of the document.
    void Run();

    int VisitMergeArea(MergeArea* area) override;

private:
    void Reopen(MergeObject& object);
    // The replacement the user picks for a missing file; empty for none.
    CString AskForReplacement(const CString& missing);

    IDornelDoc* m_pDocument;
    QHash<CString, CString> m_replacements;
    bool m_bStopAsking = false;
};
