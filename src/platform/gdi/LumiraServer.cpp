#include "platform/gdi/LumiraServer.h"

namespace VorelGDI {

LumiraServer* LumiraServer::Instance(QWidget*)
{
    static LumiraServer server;
    return &server;
}

int LumiraServer::Connect()
{
    // No photo editor offers its automation here.
    return 0;
}

void LumiraServer::Disconnect() {}

} // namespace VorelGDI
