/*
 * Fills a combo box with five fixed kinds on construction; an entry's place in the table is its
 * index, so reordering the table changes what an index selects.
 */
#include "web/sitemanager/ui/LinkTypeComboEx.h"

#include <QIcon>

LinkTypeComboEx::LinkTypeComboEx(QWidget* parent) : QComboBox(parent)
{
    const struct
    {
        const char* text;
        const char* icon;
    } kinds[] = {{"All Links", "insert-link"},
                 {"Objects", "draw-rectangle"},
                 {"Text Links", "format-text-underline"},
                 {"Document Frames", "view-split-left-right"},
                 {"Navigation Tree", "view-list-tree"}};
    for (const auto& kind : kinds)
        addItem(QIcon::fromTheme(QString::fromLatin1(kind.icon)), QString::fromLatin1(kind.text));
}
