#pragma once

#include "commands/pages/PageSizeCmd.h"
#include "model/settings/PageSize.h"

class DocModel;
class QWidget;

// The page setup of a printed document ("PageSetupDialog"): orientation,
// arrangement and the page size.
class IPageSetupDlg
{
public:
    virtual ~IPageSetupDlg() = default;

    virtual void SetUp(const DocModel& model) = 0;
    // True for OK.
    virtual bool Run(QWidget* parent) = 0;
    virtual PageSize GetPageSize() const = 0;
    virtual bool IsPortrait() const = 0;
    virtual PageSizeCmd::Setup GetSetup() const = 0;
    virtual int GetModelType() const = 0;
    virtual int GetModelSubtype() const = 0;
};
