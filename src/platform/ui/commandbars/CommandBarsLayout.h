#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <cstddef>

#include <vector>

#include "platform/mfc/Types.h"

class QDataStream;

// What the user left of the toolbars at exit: per bar id its visibility,
// dock area and floating position, and the window's own dock state.
// Stored per profile in the user's config folder.
struct CommandBarsLayout
{
    struct Bar
    {
        UINT id = 0;
        bool visible = true;
        bool floating = false;
        // Qt::ToolBarArea of a docked bar.
        int area = 0;
        // Top-left corner of a floating bar, in screen pixels.
        QPoint position;

        bool operator==(const Bar&) const = default;
    };

    // A button as stored: its command id in the low 16 bits, its own style
    // (a CXTPControl style) in the next two, whether a group starts before
    // it in the next; nothing above.
    static constexpr UINT PackButton(UINT id, int style, bool beginGroup)
    {
        return (id & 0xffffu) | (UINT(style & 3) << 16) | (beginGroup ? 1u << 18 : 0u);
    }
    static constexpr UINT ButtonId(UINT packed) { return packed & 0xffffu; }
    static constexpr int ButtonStyle(UINT packed) { return int((packed >> 16) & 3u); }
    static constexpr bool ButtonBeginsGroup(UINT packed) { return (packed >> 18) & 1u; }
    static constexpr bool IsPackedButton(UINT packed) { return ButtonId(packed) != 0 && packed < (1u << 19); }

    // A bar the user made: its id, title and buttons (packed) in order.
    // Each is also one of the bars above.
    struct UserBar
    {
        UINT id = 0;
        QString title;
        std::vector<UINT> buttons;

        bool operator==(const UserBar&) const = default;
    };

    // One of the program's bars whose buttons the user changed: its
    // buttons now (packed), in order. Also one of the bars above.
    struct ChangedBar
    {
        UINT id = 0;
        std::vector<UINT> buttons;

        bool operator==(const ChangedBar&) const = default;
    };

    // A button the user gave a caption or a picture of its own: the bar's
    // button of the command (a bar holds one button of a command). An empty
    // caption or a null picture is none.
    struct CustomButton
    {
        UINT barId = 0;
        UINT command = 0;
        QString caption;
        // ARGB32, at most kLargestIcon pixels each way.
        QImage icon;

        bool operator==(const CustomButton& other) const
        {
            return barId == other.barId && command == other.command && caption == other.caption &&
                   icon.isNull() == other.icon.isNull() &&
                   (icon.isNull() || icon.convertToFormat(QImage::Format_ARGB32) ==
                                         other.icon.convertToFormat(QImage::Format_ARGB32));
        }
    };

    // The commands of a menu of the user's own on a bar (a plain or split
    // menu, by its id on that bar), in order.
    struct MenuItems
    {
        UINT barId = 0;
        UINT menu = 0;
        std::vector<UINT> items;

        bool operator==(const MenuItems&) const = default;
    };
    // The ids of menus of the user's own, kept among a bar's buttons; the
    // menu bar's menus put on bars follow them. No command has such an id.
    static constexpr UINT kFirstUserMenu = 0xfc00;
    static constexpr UINT kLastUserMenu = 0xfdff;
    static constexpr UINT kLastMenuControl = 0xfeff;
    static bool IsUserMenuId(UINT id) { return id >= kFirstUserMenu && id <= kLastUserMenu; }
    static bool IsMenuControlId(UINT id) { return id >= kFirstUserMenu && id <= kLastMenuControl; }

    std::vector<Bar> bars;
    std::vector<UserBar> userBars;
    std::vector<ChangedBar> changedBars;
    std::vector<CustomButton> customButtons;
    std::vector<MenuItems> menus;
    // QMainWindow::saveState of the bars, for the version below.
    QByteArray windowState;

    // The version handed to QMainWindow's saveState and restoreState.
    static constexpr int kWindowStateVersion = 1;
    // A store holds at most so many bars and so many bytes of dock state;
    // more is not ours.
    static constexpr std::size_t kMostBars = 1024;
    static constexpr std::size_t kMostStateBytes = std::size_t(1) << 20;
    // User bars: ids in their range, titles and button lists this long.
    static constexpr std::size_t kMostUserBars = 64;
    static constexpr UINT kFirstUserBar = 1000;
    // As many ids as a store holds bars, so that every bar made is stored.
    static constexpr UINT kLastUserBar = kFirstUserBar + UINT(kMostUserBars) - 1;
    static constexpr std::size_t kLongestTitle = 256;
    static constexpr std::size_t kMostButtons = 256;
    // Buttons with a caption or picture of their own, their captions and
    // pictures this large.
    static constexpr std::size_t kMostCustomButtons = 1024;
    static constexpr std::size_t kLongestCaption = 256;
    static constexpr int kLargestIcon = 32;
    // Menus of the user's own with items, over all bars.
    static constexpr std::size_t kMostMenus = 512;
    static constexpr std::size_t kMostStoreBytes =
        kMostStateBytes + kMostBars * 24 + 16 + kMostUserBars * (12 + 2 * kLongestTitle + 4 * kMostButtons) + 4 +
        kMostBars * (8 + 4 * kMostButtons) + 4 +
        kMostCustomButtons * (21 + 2 * kLongestCaption + 4 * std::size_t(kLargestIcon * kLargestIcon)) + 4 +
        kMostMenus * (12 + 4 * kMostButtons);
    static bool IsUserBarId(UINT id) { return id >= kFirstUserBar && id <= kLastUserBar; }

    // The object name of a bar, by which Qt's dock state knows it.
    static QString BarObjectName(UINT id);

    QByteArray ToBytes() const;
    // False, leaving the layout empty, for anything our writer would not
    // have written. A dock state that is not one Qt writes for exactly
    // these bars is dropped, and our own record alone is read.
    static bool FromBytes(const QByteArray& bytes, CommandBarsLayout& layout);
    // Whether the dock state has the form QMainWindow::saveState gives a
    // window that holds only these bars (no dock widgets), each named as
    // VUICommandBars names it, with counts and sizes in bounds: Qt reads
    // counts from the state unchecked, so nothing else reaches it.
    static bool IsWindowStateOfBars(const QByteArray& state, const std::vector<Bar>& bars);
    // The window's dock state with its dock widgets' part emptied: the
    // studio keeps its panes' arrangement itself, and a state with dock
    // widgets is not one IsWindowStateOfBars takes. Empty when the state
    // is not of the form Qt writes.
    static QByteArray WithoutDockWidgets(const QByteArray& state);

    bool operator==(const CommandBarsLayout&) const = default;

private:
    // The user bars' part; false for anything our writer would not write.
    static bool ReadUserBars(QDataStream& in, CommandBarsLayout& layout);
    static bool ReadChangedBars(QDataStream& in, CommandBarsLayout& layout);
    static bool ReadCustomButtons(QDataStream& in, CommandBarsLayout& layout);
    static bool ReadMenus(QDataStream& in, CommandBarsLayout& layout);
    // A list of buttons as written; false past the bounds.
    static bool ReadButtons(QDataStream& in, std::vector<UINT>& buttons);
};
