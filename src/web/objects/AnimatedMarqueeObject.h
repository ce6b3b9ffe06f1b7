#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/JavaAppletObject.h"

class ResourceManager;

namespace VorelGDI {
class CColour;
}

// A band of scrolling messages: a Java applet whose class resource is
// always the program's own marquee archive. The messages and the
// background become applet parameters only when the page is published; on
// the page the object draws a still picture of its messages.
//
// Stored forms: docs/formats.md "Marquees".
class AnimatedMarqueeObject : public JavaAppletObject
{
    DECLARE_SERIAL(AnimatedMarqueeObject)

public:
    // The background, after the applet's rows.
    static const AttributeTable<AnimatedMarqueeObject>& GetAttributeTable();
    static constexpr int kSchema = 0;
    static constexpr const char16_t* kArchiveName = u"VorelMarquee.jar";
    static constexpr const char16_t* kClassName = u"VorelMarquee.class";

    AnimatedMarqueeObject();
    explicit AnimatedMarqueeObject(ResourceManager* manager);
    AnimatedMarqueeObject(const AnimatedMarqueeObject& other);
    ~AnimatedMarqueeObject() override;

    // The program's marquee archive from its installed folder becomes the
    // class resource; a missing archive is reported and the object keeps
    // what it had. Nothing happens without a manager.
    void AttachAppletArchive(ResourceManager* manager);
    // The installed archive's path.
    static CString GetAppletArchivePath();

    const VorelGDI::CColour& GetBackgroundColour() const { return *m_pBackgroundColour; }
    // Takes the colour; null is refused.
    void SetBackgroundColour(VorelGDI::CColour* colour);
    int GetMessageCount() const { return static_cast<int>(m_Messages.GetSize()); }
    AnimatedMarqueeParam* GetMessage(int index) const { return m_Messages.At(index); }
    // Takes the message.
    void AddMessage(AnimatedMarqueeParam* message) { m_Messages.Append(message); }
    void ClearMessages(bool deleteObjects) { m_Messages.Clear(deleteObjects); }

    // The applet parameters for publishing: "Global", then one "Event%d"
    // per message, given each message's address (empty for none) and how
    // texts are written for the page's code page.
    bool BuildAppletParams(const std::vector<CString>& urls,
                           const std::function<CString(const CString&)>& encodeText);

    // Unless other is this object: the applet part, a copy of the
    // background and of every message.
    void CopyMarquee(const AnimatedMarqueeObject& other);

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    CSize GetDefaultSize() const override;
    CString GetDescription() const override;
    CString GetTypeName() const override;
    int GetIndexedHyperlinkCount() const override;
    Hyperlink* GetIndexedHyperlink(int index) const override;
    bool SetIndexedHyperlink(int index, Hyperlink* link, bool deleteFormer) override;
    void CopyFrom(const DrawObject* other) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    DrawObject* Clone() const override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // The first message's size of an oldest record, a percentage of the
    // object's height, in pixels.
    void ConvertLegacyFirstSize();
    static void SerializeMessages(CArchive& ar, AnimatedMarqueeObject& marquee, int schema);

    std::unique_ptr<VorelGDI::CColour> m_pBackgroundColour;
    OwnedObjectArray<AnimatedMarqueeParam> m_Messages;
};
