#include "model/commands/ArtTextConnection.h"

#include "model/text/ArtTextObject.h"

IMPLEMENT_DYNAMIC(ArtTextConnection, TextObjectConnection)

ArtTextConnection::ArtTextConnection(ArtTextObject* object) : TextObjectConnection(object), m_pObject(object) {}

ArtTextConnection::~ArtTextConnection() = default;
