#pragma once

#include <functional>
#include <vector>

#include "commands/DocumentCmd.h"
#include "commands/SelectionCmd.h"
#include "document/IDornelDocListener.h"
#include "platform/geom/V2DLtGeneral.h"

class DornelDoc;
class Selection;

// Counts how many test commands were made and how many still live.
struct CmdCounter
{
    int made = 0;
    int alive = 0;
};

// Moves the selected objects by an offset; mergeable moves of an equal
// selection fold into one.
class MoveCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(MoveCmd)

public:
    MoveCmd(CmdCounter& counter, int dx, int dy, bool mergeable);
    ~MoveCmd() override;

    void Do(Selection* selection) override;
    void Undo() override;
    void Redo() override;
    void Merge(VCCmd* other) override;

    bool m_bThrowInDo = false;
    int m_nDx;
    int m_nDy;

protected:
    bool CanMergeWith(const SelectionCmd& other) const override;

private:
    void Restore(const std::vector<V2DLtGeneral>& transforms);

    CmdCounter& m_counter;
    bool m_bMergeable;
    std::vector<V2DLtGeneral> m_Before;
    std::vector<V2DLtGeneral> m_After;
};

// Another class of selection command that would merge with anything of its
// own class on the same selection.
class TouchCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(TouchCmd)

public:
    void Do(Selection* selection) override { SetSelection(*selection); }

protected:
    bool CanMergeWith(const SelectionCmd&) const override { return true; }
};

// A document command that moves objects through a nested transaction of
// its own, optionally abandoning it, and then changes a value.
class NestingCmd : public DocumentCmd
{
public:
    NestingCmd(CmdCounter& counter, DornelDoc& document, Selection& selection, int& value, bool abandonInner);
    ~NestingCmd() override;

    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    CmdCounter& m_counter;
    DornelDoc& m_document;
    Selection& m_selection;
    int& m_value;
    bool m_bAbandonInner;
};

struct RecordedHint
{
    LONG hint;
    CObject* object;
    bool operator==(const RecordedHint&) const = default;
};

class HintLog : public IDornelDocListener
{
public:
    void OnDocumentUpdate(CView*, LONG hint, CObject* object) override { hints.push_back({hint, object}); }
    std::vector<LONG> Codes() const;
    std::vector<RecordedHint> hints;
};

// Runs the command on the selection through the document's stack, checks
// the document dump against Undo (as before Do) and Redo (as after Do), and
// leaves the command done; checkDone runs after Do and after Redo,
// checkUndone (when given) after Undo.
void CheckUndoRedo(DornelDoc& document, SelectionCmd* command, Selection selection,
                   const std::function<void()>& checkDone, const std::function<void()>& checkUndone = {});
