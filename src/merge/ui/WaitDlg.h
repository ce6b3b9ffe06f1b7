#pragma once

#include "platform/ui/VUIProgressDlg.h"

// The window the database table tool shows while it fills its tables: the
// records done as a percentage and as "Record %d of %d", and Cancel.
class WaitDlg : public VUIProgressDlg
{
public:
    explicit WaitDlg(QWidget* parent = nullptr);
};
