#pragma once

#include "model/commands/TextObjectConnection.h"

class ArtTextObject;

// The disconnection record of an artistic text object: the object leaves
// its tree and goes back to it. Its story, column and layout stay with the
// object.
class ArtTextConnection : public TextObjectConnection
{
    DECLARE_DYNAMIC(ArtTextConnection)
public:
    explicit ArtTextConnection(ArtTextObject* object);
    ~ArtTextConnection() override;

    ArtTextObject* GetObject() const { return m_pObject; }

private:
    ArtTextObject* m_pObject;
};
