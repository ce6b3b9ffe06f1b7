// The find and replace history lists as the registry keeps them ("FindStrings",
// "ReplaceStrings"). What is read must be written back to the same bytes.

#include "FuzzSupport.h"

#include <cstdlib>

#include "text/find/FindReplaceTool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<CString> history = FindReplaceTool::ReadHistory(bytes);
    if (history.size() > size_t(FindReplaceTool::kHistorySize))
        std::abort();
    if (history.empty())
        return 0;
    const QByteArray written = FindReplaceTool::WriteHistory(history);
    if (written != bytes || FindReplaceTool::ReadHistory(written) != history)
        std::abort();
    return 0;
}
