// The hosting service's answer to the account status query, as it arrives
// over the network. The answer may be anything; ready must mean that the
// success element stands in it, and wrapping a ready answer in other text
// keeps it ready.

#include "FuzzSupport.h"

#include <cstdlib>

#include "platform/inet/HostingStatusAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray answer(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool ready = HostingStatusAnswer::IsReady(answer);
    if (ready && answer.size() < HostingStatusAnswer::ReadyElement().size())
        std::abort();
    const QByteArray wrapped = QByteArrayLiteral("<answer>\r\n") + answer + QByteArrayLiteral("\0</answer>");
    if (ready && !HostingStatusAnswer::IsReady(wrapped))
        std::abort();
    // No part of an answer that is not ready reads as ready.
    const qsizetype half = answer.size() / 2;
    if (HostingStatusAnswer::IsReady(answer.left(half)) && !ready)
        std::abort();
    return 0;
}
