/*
 * Finds tools by run-time class, makes missing ones on demand, and chooses between the default
 * tool and an override that still keeps its place.
 */
#include "app/ToolManager.h"

#include "app/Tool.h"

ToolManager::~ToolManager() = default;

Tool* ToolManager::FindTool(const CRuntimeClass* toolClass) const
{
    for (const auto& tool : m_tools)
        if (tool->GetRuntimeClass() == toolClass)
            return tool.get();
    return nullptr;
}

Tool* ToolManager::GetTool(const CRuntimeClass* toolClass)
{
    if (!toolClass)
        return nullptr;
    if (Tool* found = FindTool(toolClass))
        return found;
    if (!toolClass->IsDerivedFrom(RUNTIME_CLASS(Tool)))
        return nullptr;
    std::unique_ptr<CObject> made(toolClass->CreateObject());
    auto* tool = dynamic_cast<Tool*>(made.get());
    if (!tool)
        return nullptr;
    // The list takes ownership only now: a failed cast above leaves the object to its first owner,
    // which destroys it.
    made.release();
    m_tools.insert(m_tools.begin(), std::unique_ptr<Tool>(tool));
    return tool;
}

Tool* ToolManager::GetDefaultTool()
{
    return GetTool(m_pCurrentClass);
}

Tool* ToolManager::GetCurrentTool()
{
    if (m_bOverrideActive && m_pOverride && m_pOverride->KeepsTemporaryOverride())
        return m_pOverride;
    // Once dropped, the override stays off until SetOverrideActive(true).
    m_bOverrideActive = false;
    return GetDefaultTool();
}
