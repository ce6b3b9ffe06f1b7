/*
 * Fills a combo box whose entry order must match the values of ResTypeComboEx::Type.
 */
#include "web/sitemanager/ui/ResTypeComboEx.h"

ResTypeComboEx::ResTypeComboEx(QWidget* parent) : QComboBox(parent)
{
    for (const char* text :
         {"All", "Images", "Media", "Linked Files", "HTML code resources", "Scripts, Applets etc.", "Site"})
        addItem(QString::fromLatin1(text));
}
