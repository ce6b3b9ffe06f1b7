#include "platform/kernel/CRefCount.h"

#include <QtGlobal>

namespace Kernel {

long CRefCount::AddRef() const
{
    return m_refCount.fetch_add(1, std::memory_order_relaxed) + 1;
}

long CRefCount::Release() const
{
    const long before = m_refCount.fetch_sub(1, std::memory_order_acq_rel);
    Q_ASSERT_X(before > 0, "CRefCount::Release", "released more often than referenced");
    if (before == 1)
        delete this;
    return before - 1;
}

} // namespace Kernel
