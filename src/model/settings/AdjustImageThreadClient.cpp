#include "model/settings/AdjustImageThreadClient.h"

#include "model/settings/AdjustImageThreadManager.h"

AdjustImageThreadClient::~AdjustImageThreadClient()
{
    GetAdjustImageThreadManager().CancelJob(this);
}
