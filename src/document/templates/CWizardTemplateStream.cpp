/*
 * Reads the media settings of a template and routes each kind of node to its own visit. A stream
 * takes its leading attribute children, then looks at the one node that follows them for a
 * compression. The two streams differ in how they treat a node that does not read: video fails,
 * audio carries on.
 */
#include "document/templates/CWizardTemplateStream.h"

#include <memory>

#include "document/templates/CWizardTemplateVisitor.h"
#include "document/templates/WizardAttributeChildren.h"
#include "document/templates/WizardXmlNode.h"

namespace Wizard {

// The derived streams override this and do not forward here, so a visitor that overrides only
// VisitStream does not see video or audio streams.
int CWizardTemplateStream::Accept(CWizardTemplateVisitor& visitor)
{
    return visitor.VisitStream(*this);
}

int CWizardTemplateVideoStream::ReadXml(const WizardXmlNode& element)
{
    if (const int status = ReadCommon(element); status != kXmlRead)
        return status;
    const std::size_t at = ReadAttributeChildren(*this, element);
    // Nothing after the attributes is still a successful read, without a compression.
    if (at >= element.GetChildren().size())
        return kXmlRead;
    auto compression = std::make_unique<CWizardTemplateVideoCompression>();
    // The status makes the whole video stream fail, and CWizardTemplate then drops it and tries
    // the same element as the next kind.
    if (const int status = compression->ReadXml(*element.GetChildren()[at]); status != kXmlRead)
        return status;
    AppendChild(compression.release());
    return kXmlRead;
}

int CWizardTemplateVideoStream::Accept(CWizardTemplateVisitor& visitor)
{
    return visitor.VisitVideoStream(*this);
}

int CWizardTemplateAudioStream::ReadXml(const WizardXmlNode& element)
{
    if (const int status = ReadCommon(element); status != kXmlRead)
        return status;
    const std::size_t at = ReadAttributeChildren(*this, element);
    if (at >= element.GetChildren().size())
        return kXmlRead;
    auto compression = std::make_unique<CWizardTemplateAudioCompression>();
    // An unreadable node is freed and ignored, so the audio stream and its attributes are kept.
    if (compression->ReadXml(*element.GetChildren()[at]) == kXmlRead)
        AppendChild(compression.release());
    return kXmlRead;
}

int CWizardTemplateAudioStream::Accept(CWizardTemplateVisitor& visitor)
{
    return visitor.VisitAudioStream(*this);
}

int CWizardTemplateAttributeHolder::ReadXml(const WizardXmlNode& element)
{
    if (const int status = ReadCommon(element); status != kXmlRead)
        return status;
    // The returned index is not needed: whatever follows the attributes is neither read nor
    // treated as an error.
    ReadAttributeChildren(*this, element);
    return kXmlRead;
}

int CWizardTemplateVideoCompression::Accept(CWizardTemplateVisitor& visitor)
{
    return visitor.VisitVideoCompression(*this);
}

int CWizardTemplateAudioCompression::Accept(CWizardTemplateVisitor& visitor)
{
    return visitor.VisitAudioCompression(*this);
}

int CWizardTemplateMux::Accept(CWizardTemplateVisitor& visitor)
{
    return visitor.VisitMux(*this);
}

} // namespace Wizard
