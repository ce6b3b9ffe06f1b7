#include "model/visitors/ResourceFixVisitor.h"

namespace {

ResourceFixVisitor::KindFix g_fixes[int(ResourceFixVisitor::Kind::Count)] = {};

} // namespace

void ResourceFixVisitor::SetKindFix(Kind kind, KindFix fix)
{
    g_fixes[int(kind)] = fix;
}

int ResourceFixVisitor::Fix(Kind kind, DrawObject* object)
{
    if (const KindFix fix = g_fixes[int(kind)]; fix && object)
        fix(object);
    return 0;
}

int ResourceFixVisitor::VisitJavaAppletObject(JavaAppletObject* object)
{
    return Fix(Kind::JavaApplet, VisitAsParent<DrawObject>(object));
}

int ResourceFixVisitor::VisitAnimatedMarqueeObject(AnimatedMarqueeObject* object)
{
    return Fix(Kind::AnimatedMarquee, VisitAsParent<DrawObject>(object));
}

int ResourceFixVisitor::VisitSoundObject(SoundObject* object)
{
    return Fix(Kind::Sound, VisitAsParent<DrawObject>(object));
}

int ResourceFixVisitor::VisitVideoObject(VideoObject* object)
{
    return Fix(Kind::Video, VisitAsParent<DrawObject>(object));
}
