#pragma once

#include "platform/ui/commandbars/CXTPUnitEdit.h"

// A field for a whole number within a range on a bar.
class CXTPNumericEdit : public CXTPUnitEdit
{
public:
    using CXTPUnitEdit::CXTPUnitEdit;

protected:
    void SetUpEdit(QLineEdit& edit) override;
    // A count or a year reads as typed, without digit grouping.
    QString ShownText(double value) const override;
};
