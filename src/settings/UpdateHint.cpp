/*
 * Keeps the process-wide receiver of global hints and passes it each hint as a command; the hint
 * lives only for that call.
 */
#include "settings/UpdateHint.h"

#include <atomic>

namespace {

std::atomic<IUpdateHintTarget*> g_target{nullptr};

} // namespace

void SetUpdateHintTarget(IUpdateHintTarget* target)
{
    g_target.store(target);
}

IUpdateHintTarget* GetUpdateHintTarget()
{
    return g_target.load();
}

void UpdateAllDocuments(CView* view, int hint, CObject* object)
{
    UpdateHint update(view, hint, object);
    if (IUpdateHintTarget* target = g_target.load())
        target->OnCmdMsg(UpdateHint::kCommandId, 0, &update);
}
