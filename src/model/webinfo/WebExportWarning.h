#pragma once

#include <memory>

#include "platform/mfc/CString.h"

class WebEditCommand;

// One publishing warning: its kind, the text shown to the user, and the edit
// action that leads back to the object or setting that caused it (or none).
class WebExportWarning
{
public:
    WebExportWarning() = default;
    // Takes over the command. The command's own type is captured here so
    // that copies clone it through its Clone().
    template <typename Command>
    WebExportWarning(int kind, const CString& text, Command* command)
        : m_nKind(kind), m_strText(text), m_command(command, &DeleteAs<Command>),
          m_clone(command ? &CloneAs<Command> : nullptr)
    {
    }
    WebExportWarning(int kind, const CString& text) : m_nKind(kind), m_strText(text) {}
    WebExportWarning(const WebExportWarning& other);
    WebExportWarning& operator=(const WebExportWarning& other);
    WebExportWarning(WebExportWarning&& other) noexcept = default;
    WebExportWarning& operator=(WebExportWarning&& other) noexcept = default;
    ~WebExportWarning() = default;

    int GetKind() const { return m_nKind; }
    const CString& GetText() const { return m_strText; }
    // Null when the warning has no edit action.
    WebEditCommand* GetCommand() const { return m_command.get(); }

private:
    using Deleter = void (*)(WebEditCommand*);
    using Cloner = WebExportWarning (*)(const WebExportWarning&);

    template <typename Command> static void DeleteAs(WebEditCommand* command)
    {
        delete static_cast<Command*>(command);
    }
    template <typename Command> static WebExportWarning CloneAs(const WebExportWarning& warning)
    {
        auto* clone = static_cast<const Command*>(warning.m_command.get())->Clone();
        return WebExportWarning(warning.m_nKind, warning.m_strText, clone);
    }

    int m_nKind = 0;
    CString m_strText;
    std::unique_ptr<WebEditCommand, Deleter> m_command{nullptr, nullptr};
    Cloner m_clone = nullptr;
};
