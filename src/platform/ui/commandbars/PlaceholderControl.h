#pragma once

#include "platform/mfc/Types.h"

class QWidget;

// Puts the control where the parent's child named by the id stood (a
// placeholder of the parent's template): the same place, visibility, tab
// position and id, the placeholder itself destroyed. False, changing
// nothing, when the parent has no such child.
bool ReplacePlaceholder(QWidget& control, QWidget* parent, UINT id);
