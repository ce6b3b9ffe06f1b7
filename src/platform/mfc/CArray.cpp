#include "platform/mfc/CArray.h"

void ArrayDetail::ThrowIndexOutOfRange()
{
    throw CInvalidArgException(u"array index out of range");
}

void ArrayDetail::ThrowNotStorable()
{
    // Pointers and other types without an archive form cannot be stored.
    throw CArchiveException(CArchiveException::genericException);
}
