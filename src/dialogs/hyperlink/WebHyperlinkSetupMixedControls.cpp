/*
 * Fills the panel with one untitled, empty group box, laid out without margins.
 */
#include "dialogs/hyperlink/WebHyperlinkSetupMixedControls.h"

#include <QGroupBox>
#include <QVBoxLayout>

void WebHyperlinkSetupMixedControls::OnInitPanel()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QGroupBox(this));
}
