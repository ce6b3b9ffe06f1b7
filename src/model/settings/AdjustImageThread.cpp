/*
 * Runs one filter on its own thread over a private bitmap. Start launches Execute, which stores
 * the result code and then tells the owner. Abort only raises a flag for the filter to poll, so
 * destruction lasts until the filter returns.
 */
#include "model/settings/AdjustImageThread.h"

#include <QImage>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/raster/CEffectFilter.h"
#include "platform/raster/CFilterParams.h"

namespace {

// A deep copy at 32 bits: the worker changes its pixels while the source
// may be drawn on the user-interface thread.
Kernel::CPtr<VorelGDI::CLtBitmap> PrivateCopy(const VorelGDI::CBitmap& bitmap)
{
    const auto* pixels = dynamic_cast<const VorelGDI::CLtBitmap*>(&bitmap);
    // An unusable source gives an empty bitmap rather than null, so Execute can always dereference
    // m_pBitmap.
    if (!pixels || !pixels->IsValid())
        return new VorelGDI::CLtBitmap();
    auto* copy = new VorelGDI::CLtBitmap(pixels->GetImage().copy());
    copy->SetTransparent(pixels->IsTransparent());
    copy->SetResolution(pixels->GetXResolution(), pixels->GetYResolution());
    return copy;
}

} // namespace

AdjustImageThread::AdjustImageThread(AdjustImageThreadOwner* owner, const VorelGDI::CBitmap& bitmap,
                                     const CFilterParams& params)
    : m_pBitmap(PrivateCopy(bitmap)), m_pParams(params.Clone()), m_pOwner(owner)
{
    SetProgressDesiredRange(0, 100);
}

AdjustImageThread::~AdjustImageThread()
{
    Abort();
    // Destroying a std::thread that is still joinable ends the program, so the join must come
    // first.
    WaitUntilFinished();
}

void AdjustImageThread::Start()
{
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Execute(); });
}

void AdjustImageThread::WaitUntilFinished()
{
    // A thread that joins itself would deadlock, hence the identity test.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

Kernel::CPtr<VorelGDI::CBitmap> AdjustImageThread::GetResult() const
{
    // NotRun is nonzero too, so a job that never ran also gives null.
    if (m_nResultCode != 0)
        return nullptr;
    return Kernel::CPtr<VorelGDI::CBitmap>(m_pBitmap.get());
}

void AdjustImageThread::Execute()
{
    const std::unique_ptr<CEffectFilter> filter(m_pParams->CreateFilter());
    if (filter) {
        filter->SetProgress(this, 0);
        m_nResultCode = filter->Apply(*m_pBitmap);
    }
    if (m_pOwner)
        m_pOwner->OnAdjustImageFinished(this);
}
