#pragma once

namespace Wizard {

class CWizardTemplateObject;
class CWizardTemplateAttribute;
class CWizardTemplates;
class CWizardTemplate;
class CWizardCategory;
class CWizardTemplateStream;
class CWizardTemplateVideoStream;
class CWizardTemplateVideoCompression;
class CWizardTemplateAudioStream;
class CWizardTemplateAudioCompression;
class CWizardTemplateMux;
class CWizardTemplateEmbeddedXml;

// Walks a catalogue. A visit answers kContinue, kSkipChildren (the node's
// children are not entered) or kStop (the whole walk ends).
class CWizardTemplateVisitor
{
public:
    enum Result
    {
        kContinue = 0,
        kSkipChildren = 1,
        kStop = 2
    };

    virtual ~CWizardTemplateVisitor() = default;

    // The node, then (unless its visit says otherwise, or depth is 0) each
    // child with depth - 1; a negative depth has no limit. The next sibling
    // is taken before a child is walked, so a visit may unlink its node.
    virtual int Walk(CWizardTemplateObject& node, int depth);
    // Each direct child's visit, until one answers kStop.
    virtual int VisitChildren(CWizardTemplateObject& node);

    virtual int VisitObject(CWizardTemplateObject&) { return kContinue; }
    virtual int VisitAttribute(CWizardTemplateAttribute&) { return kContinue; }
    virtual int VisitTemplates(CWizardTemplates&) { return kContinue; }
    virtual int VisitTemplate(CWizardTemplate&) { return kContinue; }
    virtual int VisitCategory(CWizardCategory&) { return kContinue; }
    virtual int VisitStream(CWizardTemplateStream&) { return kContinue; }
    virtual int VisitVideoStream(CWizardTemplateVideoStream&) { return kContinue; }
    virtual int VisitVideoCompression(CWizardTemplateVideoCompression&) { return kContinue; }
    virtual int VisitAudioStream(CWizardTemplateAudioStream&) { return kContinue; }
    virtual int VisitAudioCompression(CWizardTemplateAudioCompression&) { return kContinue; }
    virtual int VisitMux(CWizardTemplateMux&) { return kContinue; }
    virtual int VisitEmbeddedXml(CWizardTemplateEmbeddedXml&) { return kContinue; }
};

} // namespace Wizard
