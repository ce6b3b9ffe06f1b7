#pragma once

// What the type catalogue's threads report to their page. The progress
// calls come from the worker thread, under the thread's page lock, and the
// page keeps its own locks around its counts; the two reports are posted
// and arrive on the thread that made the worker, never after the worker
// was detached.
class INavBarCatalogueReceiver
{
public:
    virtual ~INavBarCatalogueReceiver() = default;
    virtual void SetProgressTotal(int total) = 0;
    virtual void StepProgress() = 0;
    // "VorelTz_NavBarFirstCatLoadedMsg": the first file with bars is read.
    virtual void OnFirstCategoryLoaded(int category) = 0;
    // "VorelTz_NavBarAllLoadedMsg": every file is read, categories ordered.
    virtual void OnAllLoaded() = 0;
    // "VorelTz_NavBarPreviewDoneMsg": the preview page is written.
    virtual void OnPreviewDone() {}
};
