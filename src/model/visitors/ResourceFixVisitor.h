#pragma once

#include "model/visitors/Visitor.h"

// The repair pass run over a document after it was read: the old-style
// applet, sound and video resources become plain file resources, and a
// marquee drops its extra resources. The objects live above this library:
// theirs installs the mend of each kind.
class ResourceFixVisitor : public Visitor
{
public:
    enum class Kind
    {
        JavaApplet,
        AnimatedMarquee,
        Sound,
        Video,
        Count
    };
    using KindFix = void (*)(DrawObject* object);
    static void SetKindFix(Kind kind, KindFix fix);

    int VisitJavaAppletObject(JavaAppletObject* object) override;
    int VisitAnimatedMarqueeObject(AnimatedMarqueeObject* object) override;
    int VisitSoundObject(SoundObject* object) override;
    int VisitVideoObject(VideoObject* object) override;

private:
    static int Fix(Kind kind, DrawObject* object);
};
