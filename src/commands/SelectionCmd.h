#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/mfc/Types.h"
#include "platform/story/cmds/CCmd.h"

class DrawObject;
class PictureObject;
class Selection;
class Spread;
class TreeConnection;

// Base of the commands that change the objects of a selection. The command
// keeps its own copy of the selection; Undo and Redo work on that copy, never
// on the view's live selection.
class SelectionCmd : public Story::CCmd
{
    DECLARE_DYNAMIC(SelectionCmd)

public:
    SelectionCmd();
    explicit SelectionCmd(const Selection& selection);
    ~SelectionCmd() override;

    CString GetDescription(int maxLength) const override;
    bool IsEdit() const override;
    bool IsSelectOnly() const override;
    bool CanUndo() const override;
    bool CanRepeat(CObject* target) const override;
    // Only another command of the same class whose stored
    // selection equals this one's, and then as CanMergeWith answers. Final,
    // so that no subclass merges edits of different objects.
    bool CanMerge(const VCCmd* other) const final;
    bool CanClone() const override;
    void Undo() override;
    void Redo() override;
    void Merge(VCCmd* other) override;
    Story::CCmd* BaseClone() const override;
    using Story::CCmd::Do;
    void Do(Story::CSelection* selection) override;

    // Runs the command on the view's selection; normally stores it first.
    virtual void Do(Selection* selection) = 0;
    // Keeps a copy of the selection, freeing the one held before.
    virtual void SetSelection(const Selection& selection);

    // The stored copy (null before the first SetSelection).
    Selection* GetSelection() const { return m_pSelection.get(); }
    // The single object of the stored copy, else null.
    DrawObject* GetSingleObject() const;
    // That object when it is a picture, else null.
    PictureObject* GetSinglePicture() const;

    bool GetUpdateViews() const { return m_bUpdateViews; }
    void SetUpdateViews(bool update) { m_bUpdateViews = update; }
    // Sends the hint to the views of the selection's document, with the
    // given selection or the stored copy; nothing when the flag is off or
    // there is no selection.
    void UpdateViews(LONG hint, Selection* selection = nullptr);
    // Between the before- and after-change hints, calls change for every
    // object of the stored copy (with its index), then afterAll once; false,
    // and nothing done, without a stored copy.
    bool ChangeSelected(const std::function<void(DrawObject&, int)>& change,
                        const std::function<void(Selection&)>& afterAll = {});

    // Runs this command as one step of its own on the selection's document
    // (or directly, without recording).
    void Execute(Selection* selection, bool record);

    // Replaces the selected objects on the spread by one new object (curve
    // combining, conversions): the replacement goes in after the first of
    // them (the first selected on the spread when none is given), taking its
    // web-form settings when it is the only one selected and its
    // attached-to-bottom flag; then each selected object on the spread leaves
    // the tree, recorded in the connections when given so that Undo can put
    // it back. Nothing happens without a first object. Objects anchored in text are refused
    // with CInvalidArgException before anything changes, as no text glyph
    // can anchor the replacement yet.
    static void ReplaceObjectsOnSpread(std::vector<std::unique_ptr<TreeConnection>>* connections,
                                       DrawObject* first, Selection& selection, Spread* spread,
                                       DrawObject* replacement);

    // The selected objects, in order, without those inside another selected
    // object: they go wherever their container goes.
    static Selection OutermostOf(const Selection& selection);
    // The spreads the selection's objects lie on, each once.
    static std::vector<Spread*> SpreadsOf(const Selection& selection);
    // Recomputes the text wrap of every spread of the list that the
    // selection no longer touches: the wrap hint reaches only the spreads
    // the objects are on now.
    static void UpdateWrapOfSpreadsLeft(const std::vector<Spread*>& before, const Selection& selection);
    // The object, then each of its descendant drawables, depth first.
    static void ForEachObjectUnder(DrawObject& object, const std::function<void(DrawObject&)>& visit);

protected:
    // Asked only for a command of this class on an equal selection.
    virtual bool CanMergeWith(const SelectionCmd& other) const;

private:
    bool m_bUpdateViews = true;
    std::unique_ptr<Selection> m_pSelection;
};
