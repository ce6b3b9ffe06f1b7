#pragma once

#include "platform/ui/grids/CGridCategoryCtrl.h"

// The Gallery panel's sectioned grid: while it is empty and asked to, it
// shows a hint on what the gallery is for.
class GalleryPropertiesGrid : public VorelUiGdi::CGridCategoryCtrl
{
    Q_OBJECT

public:
    explicit GalleryPropertiesGrid(QWidget* parent = nullptr);
    ~GalleryPropertiesGrid() override;

    void SetShowEmptyHint(bool show);
    bool GetShowEmptyHint() const { return m_bShowEmptyHint; }
    int GetClientHeight() const;

protected:
    bool DrawEmpty(QPainter& painter, const QRect& rect) override;

private:
    bool m_bShowEmptyHint = false;
};
