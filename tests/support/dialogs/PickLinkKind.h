#pragma once

#include <QString>
#include <QTreeWidget>
#include <QWidget>

#include "dialogs/hyperlink/WebHyperlinkSetup.h"

class WebHyperlinkSetupPage;

// Picks the kind in the hyperlink dialog's tree, as a click on its item
// does, and answers the page it shows (null when there is no such kind).
inline WebHyperlinkSetupPage* PickLinkKind(QWidget& window, const QString& kind)
{
    auto& dialog = static_cast<WebHyperlinkSetup&>(window);
    QTreeWidgetItem* root = dialog.GetTree()->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i)
        if (root->child(i)->text(0) == kind)
            dialog.GetTree()->setCurrentItem(root->child(i));
    return dialog.GetSelectedPage();
}
