/*
 * Shows an empty group box and, when a hyperlink is updated, clears it; there is no value to load
 * or check, so the base class's versions serve.
 */
#include "dialogs/hyperlink/WebHyperlinkSetupNoHyperlink.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "model/Hyperlink.h"

WebHyperlinkSetupNoHyperlink::WebHyperlinkSetupNoHyperlink(DornelDoc* document, WebHyperlinkSetup* dialog)
    : WebHyperlinkSetupPage(document, IDD, dialog)
{
}

void WebHyperlinkSetupNoHyperlink::OnInitPage()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeGroupBox());
}

void WebHyperlinkSetupNoHyperlink::UpdateLink(Hyperlink* link)
{
    if (link)
        link->Clear();
}

void WebHyperlinkSetupNoHyperlink::GetFrameDescription(CString& text)
{
    text = CString(u"IFrame displays nothing");
}
