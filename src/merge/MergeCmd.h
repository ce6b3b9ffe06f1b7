#pragma once

#include <memory>

#include "commands/DocumentCmd.h"
#include "merge/MergeSourceState.h"
#include "platform/mfc/CPoint.h"

class CmdTransaction;
class DornelDoc;
class DrawObject;
class IWaitDlg;
class Layer;
class MergeArea;
class Selection;
class Spread;

namespace Story {
class CMailMergeProvider;
}

// The base of the merge commands: the document merged, the transaction the
// merge runs its page, size and delete commands through (may be null: then
// they run directly) and, while Do runs, the wait dialog. A merge cannot be
// undone.
class MergeCmd : public DocumentCmd
{
public:
    // "Merge to New Publication".
    static constexpr UINT IdsDescription = 1638;
    // "Record %d of %d".
    static constexpr UINT IdsRecordOf = 4826;

    MergeCmd(DornelDoc* document, CmdTransaction* transaction);
    ~MergeCmd() override;

    CString GetDescription(int maxLength) const override;
    bool CanUndo() const override { return false; }
    void Undo() override {}
    void Redo() override {}

    DornelDoc* GetDocument() const { return m_pDocument; }
    CmdTransaction* GetTransaction() const { return m_pTransaction; }
    // The document a merge into a new document made (null before Do, or
    // when it made none); the caller takes it.
    std::unique_ptr<DornelDoc> TakeMergedDocument();

protected:
    // Through the transaction, or directly without one.
    void RunDocumentCmd(DocumentCmd* command);
    void CreateWaitDialog();
    void DeleteWaitDialog();
    // The percentage of record r of n and "Record r+1 of n".
    void ShowRecordProgress(int record, int count);
    // The user cancelled the wait dialog (its events are let through).
    bool IsCancelled() const;
    // Every layout of the document's stories, taken apart or composed
    // again around a change of record.
    void UncomposeText();
    void FullUpdateText();

    using SourceState = MergeSourceState;
    static SourceState OpenSource(Story::CMailMergeProvider* provider)
    {
        return MergeSourceState::Open(provider);
    }
    static void RestoreSource(Story::CMailMergeProvider* provider, const SourceState& state)
    {
        state.Restore(provider);
    }
    // Do of the merges into a new document: the new document, the
    // template's masters, then the pages by the merge's own walk; the new
    // document starts with no history and is kept for the caller.
    void MergeIntoNewDocument(void (MergeCmd::*mergeAll)(DornelDoc& from, DornelDoc& to));

    // The merges into a new document: a document of the template's page
    // model with one page and the template's styles and scheme; the
    // template's masters copied into it.
    std::unique_ptr<DornelDoc> CreateMergeDocument();
    void CopyMasterPages(DornelDoc& from, DornelDoc& to);
    void CopyMasterPage(DornelDoc& from, DornelDoc& to, int source, int target);
    // A layer on the spread for each layer of the other it lacks (by name).
    static void AddMissingLayers(Spread& from, Spread& to, bool facing);
    // The spread's layer matching the layer by info, else by name, else
    // the spread's last layer.
    static Layer* MatchingLayer(Spread& spread, Layer* layer);
    // Copies of the objects for the other document, each on the matching
    // layer of the spread, moved by the offset.
    static void CopyObjectsInto(DornelDoc& from, const Selection& objects, DornelDoc& to, Spread& spread,
                                LONG dx, LONG dy);
    // The page's spread and its place in it; null for no such page.
    static Spread* SpreadOfPage(DornelDoc& document, int page, int& inSpread);
    // The objects on the page of the spread, or those of the inner spread
    // (a repeating area) given that lie on it.
    static Selection ObjectsOnPage(DornelDoc& document, Spread* spread, int inSpread, DrawObject* walked);
    // A new page at the target of the other document, of the page's
    // master, with its layers, guides, layout and objects (those given, or
    // all on the page).
    void CopyPage(DornelDoc& from, DornelDoc& to, int page, int target, const Selection* objects);
    // One record's copies of the area's objects on the target page, at the
    // record's tile, with the record's pictures and text.
    void MergeAreaRecord(DornelDoc& from, DornelDoc& to, int page, int target, MergeArea& area,
                         const Selection& objects, int record);
    // Where the target page lies against the page, for moving copies.
    static CPoint PageShift(DornelDoc& from, int page, DornelDoc& to, int target);
    // The merge fields of the object's text (a frame, artistic text or a
    // table) become the provider's text.
    static void ReplaceMergeGlyphs(Story::CMailMergeProvider* provider, DornelDoc* document,
                                   DrawObject* object);

    std::unique_ptr<IWaitDlg> m_pWaitDlg;
    std::unique_ptr<DornelDoc> m_pMerged;
    DornelDoc* m_pDocument;
    CmdTransaction* m_pTransaction;
};
