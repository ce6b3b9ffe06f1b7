#include "app/quickbuilder/InsertPageCommand.h"

namespace {
// Insert > Page: the new-page sheet for a page placed by the current one.
constexpr UINT ID_INSERT_PAGE = 34665;
} // namespace

void InsertPageCommand::Execute(const CPoint&)
{
    RunMenuCommand(ID_INSERT_PAGE);
}
