/*
 * Keeps a holder and its content alike when attributes are set. Pen, brush, line and border values
 * are stored in the holder first and then handed to the content through PassOn, while text and
 * link go straight to the content. The matching hook runs last, so a derived kind refreshes from
 * values already in place.
 */
#include "model/shapes/ContentHolderObject.h"

template <typename Set> void ContentHolderObject::PassOn(Set&& set)
{
    if (DrawObject* content = GetContentObject())
        set(*content);
    // Called without content too, since the holder's own value has changed all the same.
    OnContentAttributeSet();
}

void ContentHolderObject::SetPenFill(const VorelGDI::CFill* fill)
{
    DrawObject::SetPenFill(fill);
    PassOn([&](DrawObject& content) { content.SetPenFill(fill); });
}

void ContentHolderObject::SetPenTransparency(const VorelGDI::CFill* transparency)
{
    DrawObject::SetPenTransparency(transparency);
    PassOn([&](DrawObject& content) { content.SetPenTransparency(transparency); });
}

void ContentHolderObject::SetBrushFill(const VorelGDI::CFill* fill)
{
    DrawObject::SetBrushFill(fill);
    PassOn([&](DrawObject& content) { content.SetBrushFill(fill); });
}

void ContentHolderObject::SetBrushTransparency(const VorelGDI::CFill* transparency)
{
    DrawObject::SetBrushTransparency(transparency);
    PassOn([&](DrawObject& content) { content.SetBrushTransparency(transparency); });
}

void ContentHolderObject::SetLineStyle(const VorelGDI::CLineStyle* lineStyle)
{
    DrawObject::SetLineStyle(lineStyle);
    PassOn([&](DrawObject& content) { content.SetLineStyle(lineStyle); });
}

void ContentHolderObject::SetBorder(const Border* border)
{
    DrawObject::SetBorder(border);
    PassOn([&](DrawObject& content) { content.SetBorder(border); });
}

void ContentHolderObject::SetText(const CString& text)
{
    // The holder keeps no text of its own, so without content the text is not stored.
    if (DrawObject* content = GetContentObject())
        content->SetText(text);
    OnContentTextSet();
}

void ContentHolderObject::SetHyperlink(Hyperlink* hyperlink)
{
    if (DrawObject* content = GetContentObject())
        content->SetHyperlink(hyperlink);
    OnContentLinkSet();
}
