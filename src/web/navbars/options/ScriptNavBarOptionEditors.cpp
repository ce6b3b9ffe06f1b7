/*
 * Keeps one process-wide map from an option's run-time class to its editor functions, which
 * Register fills and Find reads.
 */
#include "web/navbars/options/ScriptNavBarOptionEditors.h"

#include <map>

namespace {
std::map<const CRuntimeClass*, ScriptNavBarOptionEditors>& Table()
{
    // Created on first use, so registration during static initialisation finds it ready.
    static std::map<const CRuntimeClass*, ScriptNavBarOptionEditors> table;
    return table;
}
} // namespace

void ScriptNavBarOptionEditors::Register(const CRuntimeClass* optionClass, ScriptNavBarOptionEditors editors)
{
    Table()[optionClass] = std::move(editors);
}

void ScriptNavBarOptionEditors::Unregister(const CRuntimeClass* optionClass)
{
    Table().erase(optionClass);
}

const ScriptNavBarOptionEditors* ScriptNavBarOptionEditors::Find(const CRuntimeClass* optionClass)
{
    const auto found = Table().find(optionClass);
    // The pointer stays valid until that class is unregistered; other registrations do not move
    // it.
    return found == Table().end() ? nullptr : &found->second;
}
