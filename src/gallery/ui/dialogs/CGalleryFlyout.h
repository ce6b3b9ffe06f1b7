#pragma once

#include <QImage>

#include "platform/mfc/Types.h"
#include "platform/ui/VUIFlyout.h"

class CGalleryFlyoutButton;

namespace VorelUiGdi {
class CGridCtrl;
}

// The pictures of a flyout button's strip in one column; picking one sets
// the button and closes the flyout.
class CGalleryFlyout : public VUIFlyout
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_GRID = 31117,
    };

    explicit CGalleryFlyout(CGalleryFlyoutButton* button, QWidget* parent = nullptr);
    ~CGalleryFlyout() override;

    VorelUiGdi::CGridCtrl* GetGrid() const { return m_pGrid; }

protected:
    bool OnInitFlyout() override;
    void OnEndFlyout(bool picked) override;

private:
    CGalleryFlyoutButton* m_pButton;
    VorelUiGdi::CGridCtrl* m_pGrid = nullptr;
    QImage m_strip;
    int m_nCellSize;
    int m_nCount;
};
