/*
 * Deletes the object when CRefCount::Release drops the last reference; it must therefore come from
 * new.
 */
#include "platform/kernel/CRefCount.h"

namespace Kernel {

void CRefCount::DeleteSelf() const
{
    delete this;
}

} // namespace Kernel
