#pragma once

#include "model/text/IStoryRootDocument.h"
#include "model/text/StoryLayoutList.h"
#include "platform/story/text/CRoot.h"

class CDocument;
class DornelDoc;
namespace Story {
class CSelection;
}

// What the document layer knows of a story root: destroying through it
// destroys the whole root.
class IStoryRoot
{
public:
    virtual ~IStoryRoot() = default;
};

// The view active for the thread, found by the application: from the active
// window's (else the main window's) top-level frame down through each
// frame's active child frame to the active view. The document layer has no
// windows, so the application installs this.
class IActiveTextView
{
public:
    virtual ~IActiveTextView() = default;
    // False when no view is active. Otherwise the document the view shows
    // and its text selection (null for none): a page view's, or the story
    // editor's story selection.
    virtual bool GetActiveView(CDocument*& document, Story::CSelection*& selection) = 0;
};

// The document's story root: ties the text engine to the document that owns
// it (its colour scheme, its merge data, the selection of its active view).
class StoryRoot : public Story::CRoot, public IStoryRoot, public IStoryRootDocument, public IStoryLayoutOwner
{
    DECLARE_DYNAMIC(StoryRoot)
public:
    explicit StoryRoot(DornelDoc* document);
    ~StoryRoot() override;

    DornelDoc* GetDocument() const { return m_pDocument; }
    // A document that takes over the contents of another it read a file
    // into takes its root too.
    void SetDocument(DornelDoc* document) { m_pDocument = document; }
    IDornelDoc* GetRootDocument() const override;

    // The document keeps no data source yet, so text has no merge provider.
    Story::CMailMergeProvider* GetMergeProvider() const override;
    // The selection of the active view when that view shows this document;
    // null otherwise.
    Story::CSelection* GetActiveSelection() const override;
    // The document's colour scheme goes into the archive's map, so scheme
    // colours in text are written as references to it and read back onto it.
    void MapDocumentObjects(CArchive& ar) override;
    // The stories as the compound file's contents hold them: that form
    // writes the colour scheme itself later on, so the archive must not
    // know it before.
    void SerializeContents(CArchive& ar);
    // Edits of the text take the document's rendering lock.
    void LockRendering() override;
    void UnlockRendering() override;

    StoryLayoutList& GetStoryLayouts() override { return m_layouts; }
    // Removes, until a pass finds nothing more, the text objects that stand
    // nowhere, the layouts without columns and the stories nothing shows;
    // the undo history goes after every pass that removed something. Only
    // stories that were given a program layout are looked at.
    void PurgeOrphanStories();
    // After a property load: the stories before `firstCarried` came from the
    // root's own fork, those after it with the objects that show them. Each
    // carried story takes the place of the first earlier one written from
    // the same story (equal in every property), so none is held twice.
    void MergeCarriedStories(int firstCarried);

    // The application's finder of the active view (not owned; null for
    // none, as in tests and headless runs).
    static void SetActiveTextView(IActiveTextView* finder);

private:
    bool m_bMapScheme = true;
    // One pass; whether it removed something.
    bool PurgeOnePass();

    DornelDoc* m_pDocument;
    StoryLayoutList m_layouts;
};
