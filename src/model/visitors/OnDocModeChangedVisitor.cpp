#include "model/visitors/OnDocModeChangedVisitor.h"

#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"

int OnDocModeChangedVisitor::VisitFrame(Frame* frame)
{
    frame->SetComposeTarget(Mode);
    return 0;
}

int OnDocModeChangedVisitor::VisitTableObject(TableObject* table)
{
    if (CTableProxy* proxy = table->GetTable())
        proxy->SetComposeTarget(static_cast<Story::ComposeTarget::Type>(Mode));
    return 0;
}

int OnDocModeChangedVisitor::VisitArtTextObject(ArtTextObject* object)
{
    object->SetComposeTarget(static_cast<Story::ComposeTarget::Type>(Mode));
    return 0;
}

// Their text is reached too: the walk goes on into them.
int OnDocModeChangedVisitor::VisitThemeGraphicObject(ThemeGraphicObject* object)
{
    return VisitDrawObject(VisitAsParent<DrawObject>(object));
}

int OnDocModeChangedVisitor::VisitNavBarObject(NavBarObject* object)
{
    return VisitDrawObject(VisitAsParent<DrawObject>(object));
}
