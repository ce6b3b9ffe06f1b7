#pragma once

#include "dialogs/ISiteOutputChooser.h"

// The site folder chooser the hyperlink dialog's export options open.
class AppSiteOutputChooser : public ISiteOutputChooser
{
public:
    bool ChooseOutputFile(DornelDoc* document, WebOutputFile& output, const CString& proposed,
                          const CString& allowedExtensions, const CString& title, const CString& prompt,
                          QWidget* parent) override;
};
