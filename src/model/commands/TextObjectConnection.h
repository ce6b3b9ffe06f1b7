#pragma once

#include "model/commands/Connection.h"

// The disconnection record of a text object (frame, art text, path text,
// table): its children (objects placed in its text among them) stay
// attached to it rather than being taken out one by one, since they go
// and come back with its text.
class TextObjectConnection : public Connection
{
    DECLARE_DYNAMIC(TextObjectConnection)
public:
    explicit TextObjectConnection(DrawObject* object) : Connection(object, false) {}

    bool DisconnectsChildren() const override { return false; }
};
