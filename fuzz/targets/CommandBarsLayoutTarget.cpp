// The toolbar layout the program reads back at start from the user's config
// folder: our own record, then Qt's dock state of the window.

#include <cstdlib>

#include <QMainWindow>
#include <QToolBar>

#include "FuzzSupport.h"

#include "platform/mfc/CCmdTarget.h"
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
    // What the window holds now is stored and read back as it is.
    CommandBarsLayout again;
    if (!CommandBarsLayout::FromBytes(frame.bars.GetLayout().ToBytes(), again))
        std::abort();
    CommandBarsLayout defaults;
    if (!CommandBarsLayout::FromBytes(frame.defaults, defaults))
        std::abort();
    frame.bars.ApplyLayout(defaults);
    return 0;
}
