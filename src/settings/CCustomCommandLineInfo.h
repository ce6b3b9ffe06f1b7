#pragma once

#include "platform/mfc/CCommandLineInfo.h"

// The program's command line: the framework's shell commands with the
// program's own switches (case-sensitive, with or without '/' or '-').
class CCustomCommandLineInfo : public CCommandLineInfo
{
public:
    CCustomCommandLineInfo() = default;
    ~CCustomCommandLineInfo() override = default;

    void ParseParam(const CString& param, BOOL flag, BOOL last) override;

    bool m_bWizard = false;
    bool m_bTemplate = false;
    bool m_bRegistrationRun = false;
    bool m_bTranslationExport = false;
};
