#pragma once

#include "commands/pages/PageSizeCmd.h"
#include "model/settings/PageSize.h"

class DornelDoc;
class QWidget;

// The page setup of a printed document ("PageSetupDialog"): orientation,
// arrangement and the page size.
class IPageSetupDlg
{
public:
    virtual ~IPageSetupDlg() = default;

    // The document's model, page size and print settings.
    virtual void SetUp(DornelDoc& document) = 0;
    // True for OK.
    virtual bool Run(QWidget* parent) = 0;
    virtual PageSize GetPageSize() const = 0;
    virtual bool IsPortrait() const = 0;
    virtual PageSizeCmd::Setup GetSetup() const = 0;
    virtual int GetModelType() const = 0;
    virtual int GetModelSubtype() const = 0;
};
