/*
 * Sorts command-line arguments into a shell command, run flags and names, then settles the result
 * when the last argument has been seen.
 */
#include "platform/mfc/CCommandLineInfo.h"

void CCommandLineInfo::ParseParam(const CString& param, BOOL flag, BOOL last)
{
    if (flag)
        ParseParamFlag(param);
    else
        ParseParamNotFlag(param);
    ParseLast(last);
}

void CCommandLineInfo::ParseParamFlag(const CString& param)
{
    const QString& p = param.ToQString();
    const auto is = [&p](const char* name) { return p.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("pt"))
        m_nShellCommand = FilePrintTo;
    else if (is("p"))
        m_nShellCommand = FilePrint;
    else if (is("Register") || is("Regserver"))
        m_nShellCommand = AppRegister;
    else if (is("Unregister") || is("Unregserver"))
        m_nShellCommand = AppUnregister;
    else if (is("dde"))
        m_nShellCommand = FileDDE;
    else if (is("Embedding"))
        m_bRunEmbedded = true;
    else if (is("Automation"))
        m_bRunAutomated = true;
    // Anything else is not the framework's and is ignored.
}

// Names fill the slots by position: after "pt", the arguments a, b, c, d become file, printer,
// driver and port. Without "pt" just the first name is kept.
void CCommandLineInfo::ParseParamNotFlag(const CString& param)
{
    if (m_strFileName.IsEmpty())
        m_strFileName = param;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
        m_strPrinterName = param;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
        m_strDriverName = param;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
        m_strPortName = param;
}

void CCommandLineInfo::ParseLast(BOOL last)
{
    if (!last)
        return;
    // Decided at the end because a flag may follow the name: "a.txt" alone becomes FileOpen, but
    // "a.txt /p" stays FilePrint.
    if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
        m_nShellCommand = FileOpen;
    if (m_bRunEmbedded || m_bRunAutomated)
        m_bShowSplash = false;
}
