// The studio's layout as the program reads it at start from the dock-state
// file, and as Load Workspace reads a profile: read into a window's farm,
// written again, and that written layout must read back.

#include <cstdlib>

#include <QLabel>
#include <QMainWindow>

#include "FuzzSupport.h"

#include "ui/panels/DNDockPane.h"
#include "ui/panels/DockTabManager.h"

namespace {

// A main window with the farm and the pane numbers the program uses; made
// once.
struct Studio
{
    QMainWindow window;
    DockTabManager tabs{&window, nullptr, nullptr, nullptr};
    QByteArray defaults;

    Studio()
    {
        window.setCentralWidget(new QLabel(QStringLiteral("page")));
        window.resize(900, 640);
        tabs.DockTabManager::InitFields();
        std::vector<DNDockPane*> right;
        for (int id = 0; id < 20; ++id) {
            auto* pane = new DNDockPane(id, id == 0 ? 0 : 1, QStringLiteral("Tab %1").arg(id), CSize(120, 60),
                                        CSize(120, 80), CSize(400, 400));
            pane->setParent(&window);
            tabs.RegisterPane(pane);
            right.push_back(pane);
        }
        tabs.AddShed(DockTabManager::kRightField, right, right.front(), CSize(200, 200));
        defaults = tabs.WriteState();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::StartWithWidgets();
    // Lives as long as the process, as the application does.
    static Studio& studio = *new Studio;
    if (!studio.tabs.ReadState(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    // What the farm holds now is written and read back as it is.
    const QByteArray again = studio.tabs.WriteState();
    if (again.isEmpty() || !studio.tabs.ReadState(again))
        std::abort();
    if (!studio.tabs.ReadState(studio.defaults))
        std::abort();
    return 0;
}
