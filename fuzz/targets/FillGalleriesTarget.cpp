// A gallery file of the user's (the palette of solid colours, the gradient
// fills, the transparencies) as the program reads it on first use: the
// first byte picks the gallery. Whatever the table holds after reading,
// the built-in contents when the file was refused, must store again and
// read back to the same entries.

#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include "platform/gdi/fills/CFill.h"
#include "settings/AppFillTables.h"

namespace {

template <typename Table> void ReadStoreAndReadAgain(const QByteArray& bytes)
{
    Table probe;
    const QString path = probe.GetConfigFile().ToQString();
    QDir().mkpath(QFileInfo(path).path());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return;
    }
    Table read;
    const int count = read.GetCount();
    for (int i = 0; i < count; ++i)
        if (!read.GetFill(i))
            std::abort();
    if (!read.SaveDefaultConfiguration())
        std::abort();
    Table again;
    if (!again.HasSameEntries(read))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool folders = [] {
        // The galleries live in the user's folder: one of this process.
        qputenv("XDG_CONFIG_HOME", Fuzz::TempFilePath("config").toUtf8());
        return true;
    }();
    (void)folders;
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    switch (input.selector % 6) {
    case 0: ReadStoreAndReadAgain<AppFillTableSolid>(input.bytes); break;
    case 1: ReadStoreAndReadAgain<AppFillTableLinear>(input.bytes); break;
    case 2: ReadStoreAndReadAgain<AppFillTableEllipse>(input.bytes); break;
    case 3: ReadStoreAndReadAgain<AppFillTableConical>(input.bytes); break;
    case 4: ReadStoreAndReadAgain<AppTransTableGradient>(input.bytes); break;
    default: ReadStoreAndReadAgain<AppTransTableSolid>(input.bytes); break;
    }
    return 0;
}
