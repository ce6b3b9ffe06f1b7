#pragma once

#include <memory>
#include <vector>

struct CRuntimeClass;
class Tool;

// The view's cache of tools: one instance of each tool class, made on
// first use and kept until the view goes, so a tool's settings survive
// switching away and back. It also holds the tool the view uses now and a
// tool that may stand in for the default one for a while.
class ToolManager
{
public:
    ToolManager() = default;
    ToolManager(const ToolManager&) = delete;
    ToolManager& operator=(const ToolManager&) = delete;
    ~ToolManager();

    // The cached tool of exactly that class (never of a derived one).
    Tool* FindTool(const CRuntimeClass* toolClass) const;
    // FindTool, or a new tool of the class added first in the list; null
    // for a class that cannot be made or is not a tool.
    Tool* GetTool(const CRuntimeClass* toolClass);
    Tool* GetDefaultTool();
    // The override tool while it keeps the override, else the default.
    Tool* GetCurrentTool();

    const CRuntimeClass* GetCurrentToolClass() const { return m_pCurrentClass; }
    void SetCurrentToolClass(const CRuntimeClass* toolClass) { m_pCurrentClass = toolClass; }
    Tool* GetCurrent() const { return m_pCurrent; }
    void SetCurrent(Tool* tool) { m_pCurrent = tool; }
    Tool* GetOverrideTool() const { return m_pOverride; }
    void SetOverrideTool(Tool* tool) { m_pOverride = tool; }
    bool IsOverrideActive() const { return m_bOverrideActive; }
    void SetOverrideActive(bool active) { m_bOverrideActive = active; }

    int GetCount() const { return static_cast<int>(m_tools.size()); }

private:
    std::vector<std::unique_ptr<Tool>> m_tools;
    const CRuntimeClass* m_pCurrentClass = nullptr;
    Tool* m_pCurrent = nullptr;
    Tool* m_pOverride = nullptr;
    bool m_bOverrideActive = false;
};
