/*
 * Fills a combo box with four fixed entries; it stays empty until Fill is called, and a repeated
 * call clears first, so the entries never double.
 */
#include "web/sitemanager/ui/ErrorTypeComboEx.h"

#include <QIcon>

ErrorTypeComboEx::ErrorTypeComboEx(QWidget* parent) : QComboBox(parent) {}

void ErrorTypeComboEx::Fill()
{
    clear();
    const struct
    {
        const char* text;
        const char* icon;
    } entries[] = {{"All Site Problems", "dialog-warning"},
                   {"Site Navigation", "go-home"},
                   {"Text Formatting", "format-text-bold"},
                   {"Form and E-Commerce", "view-form"}};
    for (const auto& entry : entries)
        addItem(QIcon::fromTheme(QString::fromLatin1(entry.icon)), QString::fromLatin1(entry.text));
}
