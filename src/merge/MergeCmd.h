#pragma once

#include <memory>

#include "commands/DocumentCmd.h"

class CmdTransaction;
class DornelDoc;
class IWaitDlg;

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

    // What the merge changes on a data source and gives back at its end.
    struct SourceState
    {
        bool wasOpen = false;
        bool wasEnabled = false;
        int current = -1;
    };
    SourceState OpenSource(Story::CMailMergeProvider* provider);
    void RestoreSource(Story::CMailMergeProvider* provider, const SourceState& state);

    std::unique_ptr<IWaitDlg> m_pWaitDlg;
    DornelDoc* m_pDocument;
    CmdTransaction* m_pTransaction;
};
