#pragma once

#include <functional>

class QListWidget;
class VCResourceDialog;

// Lays a dialog out as one list over OK and Cancel. A double click chooses
// the clicked row (not whatever row was current before) and then runs
// chosen, as OK would.
QListWidget* LayOutChoiceList(VCResourceDialog& dialog, int listId, std::function<void()> chosen);
