#pragma once

#include "model/commands/Connections.h"
#include "platform/kernel/CRefCount.h"

// A batch of connection records shared by the undo records that hold it
// (the objects of a deleted page); made with new, held through Kernel::CPtr.
class ConnectionsRef : public Connections, public Kernel::CRefCount
{
public:
    ConnectionsRef() = default;
    ~ConnectionsRef() override = default;
};
