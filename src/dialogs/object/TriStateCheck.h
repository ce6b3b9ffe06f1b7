#pragma once

#include <QCheckBox>

// The three-state boxes of the line and border pages: undecided only while
// the selected objects differ; a click turns an off box on and an on or
// undecided box off.
namespace TriStateCheck {

enum State
{
    Off = 0,
    On = 1,
    Mixed = 2,
};

inline int Toggled(int state)
{
    return state == Off ? On : Off;
}

inline void Show(QCheckBox* box, int state)
{
    box->setTristate(state == Mixed);
    box->setCheckState(state == Mixed ? Qt::PartiallyChecked : state == On ? Qt::Checked : Qt::Unchecked);
}

} // namespace TriStateCheck
