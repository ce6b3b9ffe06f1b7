#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;
class DrawObject;
class QWidget;
class WebExportInfo;
class WebOutputFile;

// The web export options sheet's single-page forms ("WebExportOptionsRequest")
// for dialogs in layers below it: each edits the caller's record in place
// and answers whether it changed.
class IWebExportOptionsDlg
{
public:
    virtual ~IWebExportOptionsDlg() = default;

    // A background picture's settings; the name is the picture's default
    // web file name.
    virtual bool EditImageExportOptions(DornelDoc* document, WebExportInfo& settings, const CString& pictureName,
                                        QWidget* parent) = 0;
    // One state (0 to 3) of a rollover, which may not exist yet.
    virtual bool EditRolloverState(DornelDoc* document, DrawObject* rollover, int state, WebExportInfo& settings,
                                   const CString& fileName, QWidget* parent) = 0;
    // Where a linked file is published: the site folder chooser opens on
    // the output's folder with the proposed name, whose extension stays
    // unless a list ("png;gif") allows others; on OK the chosen folder and
    // name go into the output.
    virtual bool ChooseOutputFile(DornelDoc* document, WebOutputFile& output, const CString& proposed,
                                  const CString& allowedExtensions, const CString& title, const CString& prompt,
                                  QWidget* parent) = 0;
};
