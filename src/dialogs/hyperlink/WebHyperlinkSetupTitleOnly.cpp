#include "dialogs/hyperlink/WebHyperlinkSetupTitleOnly.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "model/Hyperlink.h"

WebHyperlinkSetupTitleOnly::WebHyperlinkSetupTitleOnly(DornelDoc* document, WebHyperlinkSetup* dialog)
    : WebHyperlinkSetupPage(document, IDD, dialog)
{
}

void WebHyperlinkSetupTitleOnly::OnInitPage()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeGroupBox());
}

void WebHyperlinkSetupTitleOnly::UpdateLink(Hyperlink* link)
{
    if (link)
        link->SetTitleOnly();
}
