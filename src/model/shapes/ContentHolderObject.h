#pragma once

#include "model/DrawObject.h"

// A drawable that shows one content object in its own way (a 3-D look, a
// warp envelope): the attribute setters take the value here and pass it on
// to the content; the text and the link are the content's alone. Each kind
// is told afterwards, to refresh what it shows.
class ContentHolderObject : public DrawObject
{
public:
    void SetPenFill(const VorelGDI::CFill* fill) override;
    void SetPenTransparency(const VorelGDI::CFill* transparency) override;
    void SetBrushFill(const VorelGDI::CFill* fill) override;
    void SetBrushTransparency(const VorelGDI::CFill* transparency) override;
    void SetLineStyle(const VorelGDI::CLineStyle* lineStyle) override;
    void SetBorder(const Border* border) override;
    void SetText(const CString& text) override;
    void SetHyperlink(Hyperlink* hyperlink) override;

protected:
    ContentHolderObject() = default;
    ContentHolderObject(const ContentHolderObject& other) = default;

    // After an attribute went on, after the text, after the link (with or
    // without content).
    virtual void OnContentAttributeSet() {}
    virtual void OnContentTextSet() {}
    virtual void OnContentLinkSet() {}

private:
    template <typename Set> void PassOn(Set&& set);
};
