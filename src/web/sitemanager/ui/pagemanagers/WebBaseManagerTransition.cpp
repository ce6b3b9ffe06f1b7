/*
 * Lays out a transition page: two note labels on top and the list below them, which takes the
 * height left over. The page becomes the list's owner, so the list reports back to it.
 */
#include "web/sitemanager/ui/pagemanagers/WebBaseManagerTransition.h"

#include <QLabel>
#include <QVBoxLayout>

void WebBaseManagerTransition::PlaceTransitionList(WebToolsListCtrl* list)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new QLabel(QStringLiteral("Note: Page transitions only work in Internet Explorer. "), this));
    layout->addWidget(new QLabel(
        QStringLiteral("Exit transitions will not be shown if the next page has an entry transition."),
        this));
    layout->addWidget(list, 1);
    list->SetOwner(this);
    RzAddControl(list, StretchWidth | StretchHeight);
}
