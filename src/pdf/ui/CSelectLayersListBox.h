#pragma once

#include "platform/ui/grids/CCheckListBox.h"

// The layers of a slide's page, ticked when the slide shows them, in the
// spread's order (never sorted).
class CSelectLayersListBox : public CCheckListBox
{
    Q_OBJECT

public:
    explicit CSelectLayersListBox(QWidget* parent = nullptr);
};
