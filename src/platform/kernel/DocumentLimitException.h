#pragma once

#include "platform/kernel/DocumentLimits.h"
#include "platform/mfc/CException.h"

namespace Kernel {

// A command or a save refused because the document would exceed one of
// its limits; nothing was changed or written. The message is the limit's
// reason ("over a limit: more than ...").
class DocumentLimitException : public CException
{
public:
    explicit DocumentLimitException(DocumentLimit limit) : m_limit(limit) {}
    DocumentLimit GetLimit() const { return m_limit; }
    bool GetErrorMessage(CString& message) const override;

private:
    DocumentLimit m_limit;
};

} // namespace Kernel
