/*
 * Turns a client's wish for an adjusted bitmap into at most one live job in the shared manager, or
 * into an answer that no job is needed or that it must ask again later.
 */
#include "model/settings/AdjustImageThreadClient.h"

#include "model/IModelUIServices.h"
#include "model/ModelClock.h"
#include "model/ModelServices.h"
#include "model/settings/AdjustImageThreadManager.h"
#include "platform/raster/CFilterParams.h"

AdjustImageThreadClient::~AdjustImageThreadClient()
{
    // The derived part is already destroyed here, so the manager must forget this client before
    // its poll could call OnAdjustedImage.
    GetAdjustImageThreadManager().CancelJob(this);
}

AdjustImageThreadClient::Request AdjustImageThreadClient::RequestAdjustment(const VorelGDI::CBitmap* bitmap,
                                                                            const CFilterParams* params)
{
    AdjustImageThreadManager& manager = GetAdjustImageThreadManager();
    // One live job per client.
    manager.CancelJob(this);
    if (!params || params->CanApplyAtDrawTime())
        return Request::DrawTime;
    if (!manager.AddJob(this, bitmap, params)) {
        // A refusal at clock time 5000 sets the retry time to 5100.
        m_nRetryTime = ModelClock::Now() + AdjustImageThreadManager::RetryDelay;
        return Request::Retry;
    }
    if (IModelUIServices* ui = ModelServices::GetUIServices())
        ui->ShowAdjustingImageStatus();
    return Request::Queued;
}

void AdjustImageThreadClient::CancelAdjustment()
{
    GetAdjustImageThreadManager().CancelJob(this);
}
