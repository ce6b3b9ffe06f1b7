#pragma once

#include <QTransform>

#include "platform/mfc/CRect.h"
#include "platform/ui/CPreviewWnd.h"

class MergeAreaLayoutManager;

// How a repeating area is tiled on its page: the paper with a shadow and a
// box per tile, each marked with a triangle, square or plus so that
// neighbours can be told apart. The boxes are red while the tiles do not
// all fit on the page.
class MergeAreaPreviewWnd : public VorelUiGdi::CPreviewWnd
{
public:
    static constexpr int kMargin = 10;
    static constexpr int kShadow = 5;

    // The layout is the dialog's, not owned.
    explicit MergeAreaPreviewWnd(const MergeAreaLayoutManager& layout, QWidget* parent = nullptr);

    // The pages' extent: twice as tall when the area goes on down the page.
    CRect GetPageExtent() const;
    // Tiles drawn: across times down, the rows doubled with extend page.
    int GetTileCount() const;

    V2DLtGeneral GetTransform() const override;
    void Draw() override;

private:
    QTransform PageToWindow() const;

    const MergeAreaLayoutManager& m_layout;
};
