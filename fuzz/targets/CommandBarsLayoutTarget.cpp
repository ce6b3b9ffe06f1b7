// The toolbar layout the program reads back at start from the user's config
// folder: our own record (bars, the user's bars, changed bars, buttons with
// captions, pictures and styles of their own), then Qt's dock state of the
// window.

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QToolBar>

#include "FuzzSupport.h"

#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControl.h"
#include "platform/ui/commandbars/CommandBarsLayout.h"
#include "platform/ui/commandbars/VUICommandBars.h"

namespace {

// A window with bars as the program makes them; made once.
struct Frame
{
    QMainWindow window;
    CCmdTarget target;
    VUICommandBars bars{window, target};
    QByteArray defaults;

    Frame()
    {
        const UINT ids[] = {57600, 57601, 0, 57603};
        // The menu bar's menus can be put on bars.
        bars.SetMenu(CString(u"Menu"), 101);
        for (UINT barId : {100u, 31528u, 31523u}) {
            if (QToolBar* bar = bars.Add(CString(u"Bar"), VUICommandBars::Top, barId))
                bars.SetButtons(*bar, ids, 4);
        }
        if (QToolBar* floating = bars.Add(CString(u"Floating"), VUICommandBars::Floating, 59406))
            bars.SetButtons(*floating, ids, 4);
        window.resize(640, 480);
        defaults = bars.GetLayout().ToBytes();
    }
};

// The buttons of their own a layout gives the bars now in the window: each
// on a bar that has a button of its command.
std::vector<CommandBarsLayout::CustomButton> Shown(const VUICommandBars& bars,
                                                  std::vector<CommandBarsLayout::CustomButton> buttons)
{
    std::erase_if(buttons, [&](const CommandBarsLayout::CustomButton& button) {
        const QToolBar* bar = bars.GetToolBar(button.barId);
        const CXTPCommandBar* commandBar = bar ? bars.GetCommandBar(*bar) : nullptr;
        return !commandBar || !commandBar->FindControl(button.command);
    });
    std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) {
        return std::tie(a.barId, a.command) < std::tie(b.barId, b.command);
    });
    return buttons;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::StartWithWidgets();
    // Lives as long as the process, as the application does: destroyed at
    // exit it would outlive what Qt tears down first.
    static Frame& frame = *new Frame;
    CommandBarsLayout layout;
    if (!CommandBarsLayout::FromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), layout))
        return 0;
    frame.bars.ApplyLayout(layout);
    // What the window holds now is stored and read back as it is, the
    // buttons' own captions and pictures with it.
    CommandBarsLayout again;
    if (!CommandBarsLayout::FromBytes(frame.bars.GetLayout().ToBytes(), again))
        std::abort();
    if (Shown(frame.bars, layout.customButtons) != Shown(frame.bars, again.customButtons))
        std::abort();
    for (const CommandBarsLayout::CustomButton& button : again.customButtons) {
        QToolBar* bar = frame.bars.GetToolBar(button.barId);
        const CXTPCommandBar* commandBar = bar ? frame.bars.GetCommandBar(*bar) : nullptr;
        const CXTPControl* control = commandBar ? commandBar->FindControl(button.command) : nullptr;
        if (!control)
            std::abort();
        const int index = commandBar->IndexOf(*control);
        if (!button.caption.isEmpty() && frame.bars.ControlCaption(*bar, index) != button.caption)
            std::abort();
        if (!button.icon.isNull() && frame.bars.ControlImage(*bar, index) != button.icon)
            std::abort();
    }
    CommandBarsLayout defaults;
    if (!CommandBarsLayout::FromBytes(frame.defaults, defaults))
        std::abort();
    frame.bars.ApplyLayout(defaults);
    // The defaults have no buttons of the user's own.
    if (!frame.bars.GetLayout().customButtons.empty())
        std::abort();
    // The menus and buttons taken off go now, as the event loop would take
    // them, not at the end of the run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
