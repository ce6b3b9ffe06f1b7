#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class DornelDoc;
class QDateTime;
class QWidget;

// The Help menu's update check and support upload.
class HelpCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(HelpCmdTarget)

public:
    enum : UINT
    {
        ID_HELP_AUTOUPDATE = 34556,
        ID_HELP_UPLOADTECHFILES = 35455,
    };

    HelpCmdTarget();

    // The program is updated by the system's packages, so there is no
    // update service to ask: the check never asks the program to close.
    static bool CheckForProductUpdate(bool automatic);

    // The support upload: the files and address, then the password, then
    // the files sent into a folder of their own on the support server. The
    // document may be null. The password lives only for the one upload.
    static void UploadSupportFiles(DornelDoc* document, QWidget* parent = nullptr);
    // The server and account of the upload are settings; without a server
    // there is nowhere to send to.
    static bool IsSupportUploadConfigured();
    static const char16_t* const kSupportServerSetting;
    static const char16_t* const kSupportUserSetting;

    // The support upload's folder for an address: its first 40 characters,
    // ASCII letters and digits kept, "DOT" and "AT" for dots and at signs,
    // everything else dropped; "NoEmailAddressProvided" when nothing is left.
    static CString SupportFolderName(const CString& address);
    // The time prefix of that folder, "YYYYMMDD-HHMM-".
    static CString SupportFolderPrefix(const QDateTime& local);

    // Document hints are of no interest here.
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;
};
