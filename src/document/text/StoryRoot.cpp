#include "document/text/StoryRoot.h"

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_DYNAMIC(StoryRoot, Story::CRoot)

namespace {
IActiveTextView* g_activeTextView = nullptr;
} // namespace

StoryRoot::StoryRoot(DornelDoc* document) : m_pDocument(document)
{
}

StoryRoot::~StoryRoot() = default;

IDornelDoc* StoryRoot::GetRootDocument() const
{
    return m_pDocument;
}

void StoryRoot::SetActiveTextView(IActiveTextView* finder)
{
    g_activeTextView = finder;
}

Story::CMailMergeProvider* StoryRoot::GetMergeProvider() const
{
    return nullptr;
}

Story::CSelection* StoryRoot::GetActiveSelection() const
{
    CDocument* document = nullptr;
    Story::CSelection* selection = nullptr;
    if (!g_activeTextView || !g_activeTextView->GetActiveView(document, selection))
        return nullptr;
    // A view of another document has nothing to say about this one's text.
    return document == static_cast<CDocument*>(m_pDocument) ? selection : nullptr;
}

void StoryRoot::MapDocumentObjects(CArchive& ar)
{
    if (ColourScheme* scheme = m_pDocument->GetColourScheme())
        ar.MapObject(scheme);
}
