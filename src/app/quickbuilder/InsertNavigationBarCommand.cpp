#include "app/quickbuilder/InsertNavigationBarCommand.h"

namespace {
// Insert > Navigation Bar: its sheet, then the bar centred in the view and
// kept inside the page, as one undo step.
constexpr UINT ID_INSERT_NAVBAR = 34660;
} // namespace

void InsertNavigationBarCommand::Execute(const CPoint&)
{
    RunMenuCommand(ID_INSERT_NAVBAR);
}
