/*
 * Supplies the base filter with the faces a visitor finds under the document's story root.
 */
#include "app/studio/IsFontUsed.h"

#include "document/DornelDoc.h"
#include "document/TypefaceVisitor.h"
#include "platform/story/text/CRoot.h"

void IsFontUsed::SetDocument(DornelDoc* document)
{
    SetFilteredDocument(document);
    // Collects now instead of at the next test, which also clears the stale flag; a null document
    // leaves no names.
    Collect();
}

std::vector<CString> IsFontUsed::CollectFaces() const
{
    std::vector<CString> names;
    if (GetDocument() && GetDocument()->GetStoryRoot()) {
        // Every story of the document lives under its one story root.
        TypefaceVisitor visitor(0);
        visitor.VisitRoot(*GetDocument()->GetStoryRoot());
        for (const TypefaceVisitor::UsedTypeface& used : visitor.GetUsedTypefaces())
            names.push_back(used.name);
    }
    return names;
}
