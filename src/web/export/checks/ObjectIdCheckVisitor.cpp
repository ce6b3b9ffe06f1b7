/*
 * Lets the inherited walk enter only non-null HTML text objects.
 */
#include "web/export/checks/ObjectIdCheckVisitor.h"

#include "model/text/TextObject.h"

bool ObjectIdCheckVisitor::WalksTextOf(TextObject* object) const
{
    return object && object->IsHtmlText();
}
