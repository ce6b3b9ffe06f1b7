#pragma once

#include <QString>

#include <vector>

#include "platform/ui/commandbars/CXTPControl.h"

class DornelView;

// A placeholder on a popup bar that, each time the bar is laid out, puts
// one button per layer of the active view's current spread after itself,
// the top layer first, to send the selection there (38100 + n); past
// twenty layers a last button opens the full list.
class DNXTPControlLayerList : public CXTPControl
{
public:
    static constexpr UINT kFirstId = 38100;
    static constexpr int kMaxLayers = 20;
    static constexpr UINT kMoreLayersId = 38120;
    // Buttons the command targets do not update; the list sets their
    // state itself.
    static constexpr DWORD kManualUpdate = 8;
    static constexpr DWORD kCopiedFlag = 0x80;

    struct Entry
    {
        UINT id = 0;
        QString caption;
        bool enabled = false;
        bool checked = false;
        bool beginGroup = false;
    };

    DNXTPControlLayerList(UINT id, CXTPCommandBar* parent = nullptr) : CXTPControl(id, parent) {}

    // The buttons for the view's current spread now.
    static std::vector<Entry> BuildEntries(DornelView* view);
    // The selection may go to another layer: something is selected and
    // nothing of it is grouped or anchored in text.
    static bool CanSendSelection(DornelView* view);

    void OnCalcDynamicSize() override;
};
