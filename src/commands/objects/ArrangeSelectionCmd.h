#pragma once

#include <vector>

#include "commands/SelectionCmd.h"
#include "model/commands/Connections.h"
#include "platform/kernel/CPtr.h"

class LayerInfo;

// Changes the stacking order of the selected objects, or sends them to
// another layer. Every object moved is recorded first, so Undo puts each
// back in its old place.
class ArrangeSelectionCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(ArrangeSelectionCmd)

public:
    enum Kind
    {
        SendToBack = 0,
        BringToFront = 1,
        SendBackOne = 2,
        BringForwardOne = 3,
        PlaceInFrontOf = 4,
        PlaceBehind = 5, // described, but reorders nothing
        SendToLayer = 6,
    };

    explicit ArrangeSelectionCmd(int kind);
    // Kind 4: the selection goes directly in front of the target.
    ArrangeSelectionCmd(int kind, DrawObject* target);
    // Kind 6.
    explicit ArrangeSelectionCmd(LayerInfo* targetLayer);
    ~ArrangeSelectionCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    int GetKind() const { return m_nKind; }

private:
    // Records the object's place, taking it out of the tree.
    void TakeOut(DrawObject* object);
    // Takes the objects out and puts them back one after another, the first
    // just after the anchor.
    void MoveAfter(DrawObject* anchor, const std::vector<DrawObject*>& objects);
    void ToEnd(Selection& selection, bool back);
    void BackOne(Selection& selection);
    void ForwardOne(Selection& selection);
    void InFrontOf(Selection& selection);
    void ToLayer(Selection& selection);

    int m_nKind;
    Connections m_Connections;
    Kernel::CPtr<LayerInfo> m_pTargetLayer;
    DrawObject* m_pTargetObject = nullptr;
    bool m_bFirstRun = true;
};
