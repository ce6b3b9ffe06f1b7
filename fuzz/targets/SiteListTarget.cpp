// The list of what an upload put on the server ("TessaryDb.txt"), read back
// from the server. Every entry kept must name a path inside the site, and
// what is kept must come back the same through the writer.

#include "FuzzSupport.h"

#include <cstdlib>

#include "platform/inet/CSiteListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const CSiteListFile::Entries entries = CSiteListFile::Read(bytes);
    for (const auto& [path, entry] : entries)
        if (!CSiteListFile::IsSitePath(path) || entry.size < 0 || entry.sha1.size() != 40)
            std::abort();
    if (CSiteListFile::Read(CSiteListFile::Write(entries)) != entries)
        std::abort();
    return 0;
}
