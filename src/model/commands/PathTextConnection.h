#pragma once

#include "model/commands/TextObjectConnection.h"

class PathTextObject;

// The disconnection record of a path text object: the object leaves its
// tree and goes back to it. Its path, curves and their stories stay with
// the object.
class PathTextConnection : public TextObjectConnection
{
    DECLARE_DYNAMIC(PathTextConnection)
public:
    explicit PathTextConnection(PathTextObject* object);
    ~PathTextConnection() override;

    PathTextObject* GetObject() const { return m_pObject; }

private:
    PathTextObject* m_pObject;
};
