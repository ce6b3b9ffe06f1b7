/*
 * Looks for the success element byte for byte, without parsing XML, so other spacing or quotes
 * mean not ready.
 */
#include "platform/inet/HostingStatusAnswer.h"

const QByteArray& HostingStatusAnswer::ReadyElement()
{
    static const QByteArray element = QByteArrayLiteral("<result code=\"SUCCESS\"/>");
    return element;
}

bool HostingStatusAnswer::IsReady(const QByteArray& answer)
{
    return answer.contains(ReadyElement());
}
