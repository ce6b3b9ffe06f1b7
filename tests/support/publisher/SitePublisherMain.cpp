// The child of the publish crash test: opens the site file and publishes it
// into the folder with page writers on every core, then prints how many
// file write calls the publish made. Test hook, read from the environment:
//   TESSARY_KILL_AFTER_WRITE=n  the process kills itself (SIGKILL) right
//                               after its n-th write call, counted over
//                               every file and thread.
// Exit status 0 when the publish succeeded, 1 when it reported a failure,
// 2 when the site did not open.

#include <QGuiApplication>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/common/files/AtomicReplace.h"
#include "support/web/SitePublish.h"

void TessaryRegisterAllClasses();

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: site_publisher <site file> <folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TessaryRegisterAllClasses();

    static std::atomic<int> writes{0};
    static const long killAfter =
        std::getenv("TESSARY_KILL_AFTER_WRITE") ? std::atol(std::getenv("TESSARY_KILL_AFTER_WRITE")) : 0;
    AtomicReplace::SetWriteHookForTest([](int) {
        if (++writes == killAfter)
            std::raise(SIGKILL);
    });

    DornelDoc document;
    document.SetQuiet(true);
    if (!document.OpenPackage(CString(QString::fromLocal8Bit(argv[1]))))
        return 2;
    const bool published = PublishSiteOnAllCores(document, QString::fromLocal8Bit(argv[2]));
    std::printf("%d\n", writes.load());
    return published ? 0 : 1;
}
