#include "model/commands/ArtTextConnection.h"

#include "model/text/ArtTextObject.h"

IMPLEMENT_DYNAMIC(ArtTextConnection, Connection)

ArtTextConnection::ArtTextConnection(ArtTextObject* object) : Connection(object, false), m_pObject(object) {}

ArtTextConnection::~ArtTextConnection() = default;
