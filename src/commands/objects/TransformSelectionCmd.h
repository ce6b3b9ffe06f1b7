#pragma once

#include <memory>

#include "commands/SelectionCmd.h"
#include "model/settings/ObjectPositions.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CRect.h"

struct GlyphObjectSettings;

// Moves, resizes, rotates or flips the selected objects by a matrix. Undo
// and Redo put back snapshots of the objects rather than replaying the
// matrix, so merged moves undo to the state before the first of them.
class TransformSelectionCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(TransformSelectionCmd)

public:
    enum Kind
    {
        RotateLeft = 0,   // -90 degrees
        RotateRight = 1,  // +90 degrees
        FlipVertical = 2,
        FlipHorizontal = 3,
        Move = 4,
        Resize = 5,
        TransformAboutCentre = 6, // each object about its own centre
    };

    // The most correction passes a single-object resize makes.
    static constexpr int MaxResizeRounds = 20;

    explicit TransformSelectionCmd(int kind);
    TransformSelectionCmd(int kind, const V2DLtGeneral& matrix, bool mergeable);
    ~TransformSelectionCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Merge(VCCmd* other) override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // Forgets the objects worked out for the snapshots too.
    void SetSelection(const Selection& selection) override;

    void SetReselect(bool reselect) { m_bReselect = reselect; }
    void SetUpdateAnchor(bool update) { m_bUpdateAnchor = update; }
    int GetKind() const { return m_nKind; }
    const V2DLtGeneral& GetMatrix() const { return m_Matrix; }
    bool IsMergeable() const { return m_bMergeable; }
    // The correction passes the last single-object resize took.
    int GetResizeRounds() const { return m_nResizeRounds; }

    // Applies a change given in spread coordinates to an object, through its
    // parent's world transform when it has one.
    static void ApplyInSpreadSpace(DrawObject& object, const V2DLtGeneral& change);
    // The change, given as the command acts on the spread, that takes the
    // object's box from before to after in the object's own axes, so that a
    // turned object keeps its turn.
    static V2DLtGeneral BoxChange(const DrawObject& object, const CRect& before, const CRect& after);

protected:
    bool CanMergeWith(const SelectionCmd& other) const override;

private:
    // The selected objects, a 3-D object's face standing for its 3-D object;
    // worked out once for Do, Undo and Redo alike.
    const Selection& SnapshotSelection();
    bool FullSnapshot() const;
    void Apply(Selection& live);
    void ApplyToObject(DrawObject& object, const Selection& selected);
    void Flip(DrawObject& object) const;
    void ResizeSingle(DrawObject& object);
    void NormaliseThreeD();
    void UpdateAnchor(Selection& selection);
    // Undo and Redo: snapshot into one set, put back the other.
    void Exchange(ObjectPositions& capture, ObjectPositions& restore, bool undo);

    std::unique_ptr<Selection> m_pSnapshotObjects;
    ObjectPositions m_Before;
    ObjectPositions m_After;
    int m_nKind;
    V2DLtGeneral m_Matrix;
    std::unique_ptr<GlyphObjectSettings> m_pSavedAnchor;
    bool m_bReselect = true;
    bool m_bMergeable = false;
    bool m_bUpdateAnchor = false;
    int m_nResizeRounds = 0;
};
