#pragma once

#include <memory>
#include <vector>

#include "app/dialogs/ReplicateDlg.h"
#include "platform/ui/CPreviewWnd.h"

class QuickShape;

// Grey boxes the size of the selection where the replicate dialog's copies
// will go, turned as they will be, fitted into the window.
class ReplicatePreviewWnd : public VorelUiGdi::CPreviewWnd
{
    Q_OBJECT

public:
    explicit ReplicatePreviewWnd(QWidget* parent = nullptr);
    ~ReplicatePreviewWnd() override;

    // The selection's bounds, and whether its copies turn.
    void SetSelectionBounds(const CRect& bounds, bool rotates);
    // Lays the boxes out for the values and repaints.
    void Refresh(const ReplicateDlg::Values& values);

    // The boxes' bounds together, in document units.
    CRect GetShownBounds() const;
    int GetBoxCount() const { return static_cast<int>(m_Boxes.size()); }

    V2DLtGeneral GetTransform() const override;
    void Draw() override;

private:
    struct Box
    {
        CPoint offset;
        int rotation = 0; // hundredths of a degree
    };
    V2DLtGeneral BoxTransform(const Box& box) const;

    CRect m_Bounds;
    bool m_bRotates = false;
    std::unique_ptr<QuickShape> m_pShape;
    std::vector<Box> m_Boxes;
};
