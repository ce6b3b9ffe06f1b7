#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;
class QWidget;
class WebOutputFile;

// Where a file a link points at is published in the site: the site folder
// chooser lives above the dialogs, so the application installs it at
// start-up. With none installed the dialogs' export options stay off.
class ISiteOutputChooser
{
public:
    virtual ~ISiteOutputChooser() = default;

    // Opens on the output's folder with the proposed name, whose extension
    // stays unless a list ("png;gif") allows others; on OK the chosen
    // folder and name go into the output. False on Cancel.
    virtual bool ChooseOutputFile(DornelDoc* document, WebOutputFile& output, const CString& proposed,
                                  const CString& allowedExtensions, const CString& title, const CString& prompt,
                                  QWidget* parent) = 0;

    static ISiteOutputChooser* Get();
    // Not owned; null removes it.
    static void Set(ISiteOutputChooser* chooser);
};
