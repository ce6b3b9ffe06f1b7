#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// What the command line asks of the program: one shell command, the file
// it names and the embedding flags. ParseParam sees each argument once, a
// leading '/' or '-' removed and flag set.
class CCommandLineInfo
{
public:
    enum ShellCommand
    {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppRegister,
        AppUnregister,
        FileNothing = -1,
    };

    CCommandLineInfo() = default;
    virtual ~CCommandLineInfo() = default;

    virtual void ParseParam(const CString& param, BOOL flag, BOOL last);

    bool m_bShowSplash = true;
    bool m_bRunEmbedded = false;
    bool m_bRunAutomated = false;
    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

protected:
    void ParseParamFlag(const CString& param);
    void ParseParamNotFlag(const CString& param);
    void ParseLast(BOOL last);
};
