/*
 * Routes a command, an interface update or a control's notification to the handler registered for
 * its id and code. The registration methods fill a CMessageMap; OnCmdMsg looks the entry up there,
 * Dispatch calls the handler that fits its kind, and ReportException receives what a handler
 * throws. A false result tells the caller that routing may go on. The exception reporter is shared
 * by all targets.
 */
#include "platform/mfc/CCmdTarget.h"

#include <QDebug>

#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CException.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

// Built on first use, so a reporter can be installed even while other static objects are still
// being initialised.
CCmdTarget::ExceptionReporter& Reporter()
{
    static CCmdTarget::ExceptionReporter reporter;
    return reporter;
}

} // namespace

// The code fills the upper 32 bits and the id the lower: id 5 with code -1 gives
// 0xFFFFFFFF00000005, while the command with id 5 is plain 5.
unsigned long long CMessageMap::Key(UINT id, int code)
{
    return (static_cast<unsigned long long>(static_cast<UINT>(code)) << 32) | id;
}

// A single id replaces an earlier entry with the same id and code, so OnCommand and OnCommandEx
// displace each other. A command range stays in the list even when it covers one id, and so cannot
// displace that id's own command.
void CMessageMap::Add(Entry entry)
{
    if (entry.m_nFirst == entry.m_nLast && entry.m_kind != Entry::kRange)
        m_single[Key(entry.m_nFirst, entry.m_nCode)] = std::move(entry);
    else
        m_ranges.push_back(std::move(entry));
}

void CMessageMap::OnCommand(UINT id, Command handler)
{
    Entry entry;
    entry.m_kind = Entry::kCommand;
    entry.m_nFirst = entry.m_nLast = id;
    entry.m_command = std::move(handler);
    Add(std::move(entry));
}

void CMessageMap::OnCommandRange(UINT first, UINT last, RangeCommand handler)
{
    Entry entry;
    entry.m_kind = Entry::kRange;
    entry.m_nFirst = first;
    entry.m_nLast = last;
    entry.m_range = std::move(handler);
    Add(std::move(entry));
}

void CMessageMap::OnCommandEx(UINT id, CommandEx handler)
{
    Entry entry;
    entry.m_kind = Entry::kCommandEx;
    entry.m_nFirst = entry.m_nLast = id;
    entry.m_commandEx = std::move(handler);
    Add(std::move(entry));
}

// Equal bounds make Add store this in the hash, ahead of any update range that covers the id.
void CMessageMap::OnUpdate(UINT id, Update handler)
{
    OnUpdateRange(id, id, std::move(handler));
}

void CMessageMap::OnUpdateRange(UINT first, UINT last, Update handler)
{
    Entry entry;
    entry.m_kind = Entry::kUpdate;
    entry.m_nFirst = first;
    entry.m_nLast = last;
    entry.m_nCode = CN_UPDATE_COMMAND_UI;
    entry.m_update = std::move(handler);
    Add(std::move(entry));
}

void CMessageMap::OnNotify(UINT id, int code, Notify handler)
{
    Entry entry;
    entry.m_kind = Entry::kNotify;
    entry.m_nFirst = entry.m_nLast = id;
    entry.m_nCode = code;
    entry.m_notify = std::move(handler);
    Add(std::move(entry));
}

void CMessageMap::OnNotifyRange(UINT first, UINT last, int code, Notify handler)
{
    Entry entry;
    entry.m_kind = Entry::kNotify;
    entry.m_nFirst = first;
    entry.m_nLast = last;
    entry.m_nCode = code;
    entry.m_notify = std::move(handler);
    Add(std::move(entry));
}

// Bounds are inclusive, and of overlapping ranges the one added first wins. The pointer leads into
// the map's own storage, so don't keep it across a later registration.
const CMessageMap::Entry* CMessageMap::Find(UINT id, int code) const
{
    const auto it = m_single.find(Key(id, code));
    if (it != m_single.end())
        return &it->second;
    for (const Entry& entry : m_ranges) {
        if (entry.m_nCode == code && id >= entry.m_nFirst && id <= entry.m_nLast)
            return &entry;
    }
    return nullptr;
}

bool CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    const CMessageMap::Entry* entry = m_messageMap.Find(id, code);
    if (!entry)
        return false;
    // A query must return before Dispatch. It answers true even for a command whose handler would
    // decline when run.
    if (info) {
        info->m_pTarget = this;
        return true;
    }
    // No exception may leave a handler: the call comes from a Qt event.
    try {
        return Dispatch(*entry, id, code, extra);
    } catch (const std::exception& error) {
        ReportException(error);
    } catch (...) {
        ReportException(std::runtime_error("unknown exception"));
    }
    // Reached only after an exception; true keeps the failed command from being routed to another
    // target.
    return true;
}

bool CCmdTarget::Dispatch(const CMessageMap::Entry& entry, UINT id, int /*code*/, void* extra)
{
    switch (entry.m_kind) {
    case CMessageMap::Entry::kCommand:
        entry.m_command();
        return true;
    case CMessageMap::Entry::kRange:
        entry.m_range(id);
        return true;
    case CMessageMap::Entry::kCommandEx:
        return entry.m_commandEx(id);
    case CMessageMap::Entry::kUpdate: {
        auto* ui = static_cast<CCmdUI*>(extra);
        if (!ui)
            return false;
        // The same CCmdUI can pass through several targets, so a refusal left by an earlier one
        // must be cleared first.
        ui->m_bContinueRouting = false;
        entry.m_update(ui);
        return !ui->m_bContinueRouting;
    }
    case CMessageMap::Entry::kNotify: {
        // Stands in when the caller passed no record; the result a handler writes here is dropped.
        CmdNotifyInfo none;
        entry.m_notify(extra ? *static_cast<CmdNotifyInfo*>(extra) : none);
        return true;
    }
    }
    return false;
}

void CCmdTarget::SetExceptionReporter(ExceptionReporter reporter)
{
    Reporter() = std::move(reporter);
}

void CCmdTarget::ReportException(const std::exception& error)
{
    CString message;
    if (const auto* platform = dynamic_cast<const CException*>(&error))
        platform->GetErrorMessage(message);
    else
        message = CString(QString::fromUtf8(error.what()));
    if (Reporter())
        Reporter()(message);
    else
        qWarning().noquote() << "A command failed:" << message.ToQString();
}
