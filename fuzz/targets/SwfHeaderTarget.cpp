// Flash movie headers, plain and compressed, read from the input's bytes
// and, through a file, as the insert command reads a chosen movie.

#include "FuzzSupport.h"

#include <QFile>

#include "platform/common/VCSWFHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    VCSWFHeader header;
    const bool parsed = header.Parse(bytes);
    if (parsed && (header.GetWidth() <= 0 || header.GetHeight() <= 0))
        __builtin_trap();
    const QString path = Fuzz::TempFilePath(QStringLiteral("movie.swf"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
        file.close();
        VCSWFHeader fromFile;
        // The file reader sees the same first kilobyte.
        if (size <= 1024 && fromFile.ParseFile(path) != parsed)
            __builtin_trap();
    }
    return 0;
}
