/*
 * Builds the message from the stored limit on each call.
 */
#include "platform/kernel/DocumentLimitException.h"

namespace Kernel {

bool DocumentLimitException::GetErrorMessage(CString& message) const
{
    message = OverLimitReason(m_limit);
    return true;
}

} // namespace Kernel
