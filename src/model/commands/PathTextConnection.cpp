#include "model/commands/PathTextConnection.h"

#include "model/text/PathTextObject.h"

IMPLEMENT_DYNAMIC(PathTextConnection, Connection)

PathTextConnection::PathTextConnection(PathTextObject* object) : Connection(object, false), m_pObject(object) {}

PathTextConnection::~PathTextConnection() = default;
