/*
 * Keeps the current chooser in one file-local pointer; Set replaces it without deleting.
 */
#include "dialogs/ISiteOutputChooser.h"

namespace {

ISiteOutputChooser* g_chooser = nullptr;

} // namespace

ISiteOutputChooser* ISiteOutputChooser::Get()
{
    return g_chooser;
}

void ISiteOutputChooser::Set(ISiteOutputChooser* chooser)
{
    g_chooser = chooser;
}
