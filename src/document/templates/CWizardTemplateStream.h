#pragma once

#include "document/templates/CWizardTemplateObject.h"

namespace Wizard {

// The media-encoding settings a template may carry: streams holding
// attributes and a compression, and a mux. They are read, kept and merged;
// nothing else uses them.
class CWizardTemplateStream : public CWizardTemplateObject
{
public:
    int Accept(CWizardTemplateVisitor& visitor) override;
};

// Attributes, then one compression; a stream without a readable one fails.
class CWizardTemplateVideoStream : public CWizardTemplateStream
{
public:
    int ReadXml(const WizardXmlNode& element) override;
    int Accept(CWizardTemplateVisitor& visitor) override;
    const char16_t* GetXmlElementName() const override { return u"video_stream"; }
};

// Attributes, then at most one compression.
class CWizardTemplateAudioStream : public CWizardTemplateStream
{
public:
    int ReadXml(const WizardXmlNode& element) override;
    int Accept(CWizardTemplateVisitor& visitor) override;
    const char16_t* GetXmlElementName() const override { return u"audio_stream"; }
};

// Attributes only, for the three classes below.
class CWizardTemplateAttributeHolder : public CWizardTemplateObject
{
public:
    int ReadXml(const WizardXmlNode& element) override;
};

class CWizardTemplateVideoCompression : public CWizardTemplateAttributeHolder
{
public:
    int Accept(CWizardTemplateVisitor& visitor) override;
    const char16_t* GetXmlElementName() const override { return u"video_compression"; }
};

class CWizardTemplateAudioCompression : public CWizardTemplateAttributeHolder
{
public:
    int Accept(CWizardTemplateVisitor& visitor) override;
    const char16_t* GetXmlElementName() const override { return u"audio_compression"; }
};

class CWizardTemplateMux : public CWizardTemplateAttributeHolder
{
public:
    int Accept(CWizardTemplateVisitor& visitor) override;
    const char16_t* GetXmlElementName() const override { return u"mux"; }
};

} // namespace Wizard
