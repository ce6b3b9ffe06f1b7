#include "model/commands/PathTextConnection.h"

#include "model/text/PathTextObject.h"

IMPLEMENT_DYNAMIC(PathTextConnection, TextObjectConnection)

PathTextConnection::PathTextConnection(PathTextObject* object) : TextObjectConnection(object), m_pObject(object) {}

PathTextConnection::~PathTextConnection() = default;
