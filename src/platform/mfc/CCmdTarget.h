#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

class CCmdUI;

// Codes of OnCmdMsg: a command, the update of its user-interface state, or
// (any positive value) a control's notification code.
enum : int
{
    CN_COMMAND = 0,
    CN_UPDATE_COMMAND_UI = -1,
};

// Asked instead of a call: OnCmdMsg only reports whether someone handles
// the command (the update uses it to disable commands nobody handles).
struct CmdHandlerInfo
{
    const class CCmdTarget* m_pTarget = nullptr;
};

// What a control's notification carries: the control's own record and the
// result the handler gives back.
struct CmdNotifyInfo
{
    void* m_pData = nullptr;
    long m_lResult = 0;
};

// The handlers of one command target, found by id through a hash. Each
// entry is one of: a command, a command range (the handler gets the id), a
// command with result (false lets routing go on), an update (single id or
// range) and a control notification (id and notification code).
class CMessageMap
{
public:
    using Command = std::function<void()>;
    using RangeCommand = std::function<void(UINT id)>;
    using CommandEx = std::function<bool(UINT id)>;
    using Update = std::function<void(CCmdUI* ui)>;
    using Notify = std::function<void(CmdNotifyInfo& info)>;

    void OnCommand(UINT id, Command handler);
    void OnCommandRange(UINT first, UINT last, RangeCommand handler);
    void OnCommandEx(UINT id, CommandEx handler);
    void OnUpdate(UINT id, Update handler);
    void OnUpdateRange(UINT first, UINT last, Update handler);
    void OnNotify(UINT id, int code, Notify handler);
    void OnNotifyRange(UINT first, UINT last, int code, Notify handler);

    struct Entry
    {
        enum Kind { kCommand, kRange, kCommandEx, kUpdate, kNotify } m_kind = kCommand;
        UINT m_nFirst = 0;
        UINT m_nLast = 0;
        int m_nCode = CN_COMMAND;
        Command m_command;
        RangeCommand m_range;
        CommandEx m_commandEx;
        Update m_update;
        Notify m_notify;
    };
    // The entry for the id and code: single ids before ranges; null when
    // the map has none.
    const Entry* Find(UINT id, int code) const;
    bool IsEmpty() const { return m_single.empty() && m_ranges.empty(); }

private:
    static unsigned long long Key(UINT id, int code);
    void Add(Entry entry);

    std::unordered_map<unsigned long long, Entry> m_single;
    std::vector<Entry> m_ranges;
};

// Base of everything that receives commands. OnCmdMsg looks the command up
// in the target's own map; routing classes override it to ask others
// first or after. An exception thrown by a handler ends in the target that
// called it: it is reported once through the installed reporter (the
// program's message box) and the command counts as handled.
class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    // extra is the CCmdUI for an update, the CmdNotifyInfo for a
    // notification; with info set nothing runs and true says a handler
    // exists.
    virtual bool OnCmdMsg(UINT id, int code, void* extra = nullptr, CmdHandlerInfo* info = nullptr);

    CMessageMap& GetMessageMap() { return m_messageMap; }
    const CMessageMap& GetMessageMap() const { return m_messageMap; }

    // Receives the text of an exception that escaped a handler.
    using ExceptionReporter = std::function<void(const CString& message)>;
    static void SetExceptionReporter(ExceptionReporter reporter);
    static void ReportException(const std::exception& error);

private:
    bool Dispatch(const CMessageMap::Entry& entry, UINT id, int code, void* extra);

    CMessageMap m_messageMap;
};
