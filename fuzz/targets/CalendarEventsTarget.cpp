// The calendar events: selector 0 the user's store as the registry keeps
// it (the archive form), 1 the store's property package (the snapshot),
// 2 an installation registry file whose "Default Events" are read as
// holidays.

#include "CalendarEventStores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    return CalendarEventStores::Read(input.selector % 3, input.bytes);
}
