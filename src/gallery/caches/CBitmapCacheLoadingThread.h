#pragma once

#include "platform/common/threads/VCWorkerThread.h"

class BitmapCache;

// Loads the bitmap cache's queued paths, the first queue before the second,
// until both are empty.
class CBitmapCacheLoadingThread : public VCWorkerThread
{
public:
    explicit CBitmapCacheLoadingThread(BitmapCache& cache) : m_cache(cache) {}
    ~CBitmapCacheLoadingThread() override;

protected:
    void Execute() override;

private:
    BitmapCache& m_cache;
};
