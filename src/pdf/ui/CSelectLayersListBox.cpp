/*
 * Builds a check list that keeps its rows in insertion order.
 */
#include "pdf/ui/CSelectLayersListBox.h"

CSelectLayersListBox::CSelectLayersListBox(QWidget* parent) : CCheckListBox(parent)
{
    setSortingEnabled(false);
}
