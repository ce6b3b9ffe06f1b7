#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/mfc/Types.h"

class CXTPCommandBar;
class CXTPControl;

// Which control each command id stands for on a bar, and how it is set up:
// one fixed table, searched in order (the first record of an id wins), and
// the table of the popup toolbars the flyouts open.
class CommandBarControlTable
{
public:
    // The control kinds the table makes.
    enum class Kind
    {
        Popup,
        Button,
        Label,
        UnitEdit,
        NumericEdit,
        ComboBox,
        Edit,
        ZoomComboBox,
        PrintLayoutFlyout,
        PageSizeComboBox,
        FontStyleCombo,
        FontFaceCombo,
        FontSizeCombo,
        LineWidthCombo,
        LineStylesCombo,
        UnitComboBox,
        RecentFileList,
        WindowList,
        BrowserList,
        OnlineResourceList,
        LayerList,
    };

    // Parameters of a flyout record, by index.
    enum : int
    {
        kPopupToolbar = 0,
        kPopupColumns = 1,
        kKeepsOwnCommand = 2,
        kPopupMenu = 3,
        kPopupSubMenu = 4,
        kNotOnToolbarFlag = 5,
        kPlainInMenu = 6,
    };

    struct ControlRecord
    {
        Kind kind;
        UINT id;
        // The control type and button style to impose, 0 to keep.
        int type;
        int style;
        int left;
        int top;
        int width;
        int height;
        std::array<int, 12> parameters;
    };

    struct PopupToolbarRecord
    {
        UINT id;
        UINT caption;
        // 0 is a separator.
        std::span<const UINT> buttons;
    };

    static std::span<const ControlRecord> GetRecords();
    static std::span<const PopupToolbarRecord> GetPopupToolbars();
    static const ControlRecord* FindControlRecord(UINT id);
    static const PopupToolbarRecord* FindPopupToolbar(UINT id);

    // A control of the record's kind on the bar, set up from the record.
    // Flyouts are made by the bar (their type and style set); a flyout
    // that is a plain button in menus is one there.
    static std::unique_ptr<CXTPControl> CreateControl(const ControlRecord& record, CXTPCommandBar& bar,
                                                      bool onToolbar);
    // The user flags of a flyout on a toolbar: it adopts the item last
    // chosen unless its record keeps its own command.
    static DWORD FlyoutUserFlags(const ControlRecord& record);
    // The items of the undo and redo popups: first the list of steps, then
    // the line below it saying what choosing there does. Null for another
    // id.
    static std::unique_ptr<CXTPControl> CreateUndoPopupControl(UINT id, CXTPCommandBar& bar);
};
