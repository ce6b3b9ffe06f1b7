// The kept stored forms of a page's background picture: how it repeats,
// scrolls and is placed, the picture, and how it is published.

#include <gtest/gtest.h>

#include "model/resources/FileResource.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/VCUnit.h"
#include "platform/kernel/RefRawData.h"
#include "support/KeptForms.h"

// Stores an untouched background first, then one with its settings filled in, so the default and
// the full form are both covered.
TEST(KeptStoredForms, BackgroundImage)
{
    WebBackgroundImageInfo plain;
    ExpectKeptForms("web-background-image-info-default", plain);
    WebBackgroundImageInfo placed;
    placed.SetEmbed(false);
    placed.SetRepeat(WebBackgroundImageInfo::RepeatX);
    placed.SetAttachment(WebBackgroundImageInfo::AttachmentFixed);
    placed.SetPosition(WebBackgroundImageInfo::Custom);
    // The two offsets use different units, so a form that kept only the number or assumed one unit
    // would not match.
    placed.SetPositionX(VCUnit(12.5, VCUnit::Points));
    placed.SetPositionY(VCUnit(3, VCUnit::Centimetres));
    Kernel::CPtr<FileResource> picture(new FileResource);
    picture->SetFileName(CString(u"tiles/paper.png"));
    picture->SetEmbedding(true);
    // The length 9 counts the leading 0x89 byte and the eight characters after it.
    picture->SetResourceData(new Kernel::RefRawData(QByteArray("\x89PNG kept", 9)), CString(u"png"));
    // The picture is counted, so this second pointer shares it with the local one.
    placed.SetImage(Kernel::CPtr<VorelGDI::DocResource>(picture.get()));
    placed.GetExportInfo().SetAltText(CString(u"Paper"));
    placed.GetExportInfo().SetUseDefaultAltText(false);
    ExpectKeptForms("web-background-image-info", placed);
}
