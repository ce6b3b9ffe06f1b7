#pragma once

#include "platform/mfc/CMultiDocTemplate.h"

class DornelDoc;

// The program's document template: its document string may hold version
// placeholders, and it has the helpers the document and the commands use
// to find, revert and number documents.
class MultiDocTemplateBase : public CMultiDocTemplate
{
public:
    // Loads the string of that number and expands its placeholders.
    MultiDocTemplateBase(UINT resourceId, const CRuntimeClass* documentClass);

    // The last document, in the template's order, that is an untouched
    // empty site; null when none.
    DornelDoc* FindReusableDocument();
    // Every frame of the document gets its first update, then the views
    // hear hint 1.
    void InitialUpdateFrames(CDocument* document, bool makeVisible);
    // The first document whose path equals path ignoring case (its frames
    // updated), or null.
    CDocument* FindOpenDocument(const CString& path);
    // Reads the document's file again; a failed read keeps the document
    // as it was. False on failure.
    bool RevertDocument(CDocument* document);
    // The document name followed by the number, or the generic untitled
    // name without one; the untitled counter rises either way.
    void SetDefaultTitleNumbered(CDocument* document, int number) { SetNumberedTitle(document, number); }

    // Documents made here back up through their own command 256.
    CDocument* CreateNewDocument() override;

protected:
    CString UntitledName() const override;
};
