// The child of the package crash tests: builds the large test document
// tagged "new" and saves it over the path given, then prints how many write
// calls the save made. Test hooks, read from the environment:
//   TESSARY_KILL_AFTER_WRITE=n  the process kills itself (SIGKILL) right
//                               after its n-th write call;
//   TESSARY_FILE_SIZE_LIMIT=b   files may grow to b bytes (RLIMIT_FSIZE).
// Exit status 0 when the save succeeded, 1 when it reported a failure.

#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

#include "document/DornelDoc.h"
#include "platform/common/files/AtomicReplace.h"
#include "support/ChildStartsCopied.h"
#include "support/QtPoolThreadsUnchecked.h"
#include "support/document/PackageDocument.h"

void TessaryRegisterAllClasses();

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: package_saver <path> <pages>\n");
        return 2;
    }
    StartChildrenWithACopy();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    LeaveQtPoolThreadsUnchecked();
    TessaryRegisterAllClasses();

    if (const char* limit = std::getenv("TESSARY_FILE_SIZE_LIMIT")) {
        // The write must fail with EFBIG, not end the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t bytes = std::strtoull(limit, nullptr, 10);
        const rlimit rl{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &rl);
    }
    int writes = 0;
    const long killAfter = std::getenv("TESSARY_KILL_AFTER_WRITE") ? std::atol(std::getenv("TESSARY_KILL_AFTER_WRITE")) : 0;
    AtomicReplace::SetWriteHookForTest([&](int number) {
        writes = number;
        if (number == killAfter)
            std::raise(SIGKILL);
    });

    DornelDoc document;
    BuildPackageDocument(document, std::atoi(argv[2]), QStringLiteral("new"));
    document.SetQuiet(true);
    const bool saved = document.SavePackageFile(CString(QString::fromLocal8Bit(argv[1])));
    std::printf("%d\n", writes);
    return saved ? 0 : 1;
}
