/*
 * Answers single questions about a spread, an object or a form by reading the model, without
 * changing it. The anchor tests build on two collectors, one for a spread's objects and one for
 * the masters of its layers. The form tests build on ListFormControls; those with an overload for
 * a ready list let a caller walk the form once and ask several questions of it. Null arguments are
 * accepted throughout and give the answer for nothing found, except that an anchor link whose page
 * does not exist counts as missing.
 */
#include "web/export/checks/PublishProblemChecks.h"

#include <QString>

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/shapes/GroupObject.h"
#include "model/text/TextObject.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "model/visitors/HTMLExportGroupCheckVisitor.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "web/export/text/StoryFontFaceVisitor.h"
#include "web/export/TypeCastCache.h"
#include "web/forms/WebFormBaseObject.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"

namespace {
constexpr UINT IdsTop = 6009;

} // namespace

bool AnchorOn(Spread* spread, const CString& name)
{
    if (!spread)
        return false;
    // The objects' own anchor names come first, so the text is walked only when none of them
    // matches.
    for (DrawObject* object : CollectSpreadObjects(spread))
        if (object->GetAnchorName() == name)
            return true;
    // Anchors placed in the text the spread's frames show.
    GlyphAnchorVisitor text;
    spread->WalkVisitor(&text, false);
    return text.HasAnchorName(name);
}

std::vector<DrawObject*> CollectSpreadObjects(Spread* spread)
{
    DrawObjectListVisitor list;
    // A null spread leaves the list empty, so callers can loop over the result without a test of
    // their own.
    if (spread)
        spread->WalkVisitor(&list, false);
    std::vector<DrawObject*> objects;
    for (INT_PTR i = 0; i < list.Objects.GetSize(); ++i)
        objects.push_back(list.Objects.GetAt(i));
    return objects;
}

std::vector<Spread*> CollectFirstMasters(Spread* spread)
{
    std::vector<Spread*> masters;
    // Only master 0 of a layer is read. Several layers may show the same master, and the search in
    // the result keeps it from being listed twice.
    for (Layer* layer = spread ? spread->GetNextLayer() : nullptr; layer; layer = spread->GetNextLayer(layer))
        if (layer->GetMasterSpreadCount() > 0)
            if (Spread* master = layer->GetMasterSpread(0);
                master && std::find(masters.begin(), masters.end(), master) == masters.end())
                masters.push_back(master);
    return masters;
}

bool WritesHtmlId(const DrawObject* object, DornelDoc* document)
{
    if (!object || object->GetObjectID().IsEmpty())
        return false;
    // GetWriteIds fills four values, of which only the first matters here: 1 writes the id, 0
    // leaves the choice to the document's setting, and any other value does not write it. With 0
    // and no document the answer is no.
    LONG writes = 0, column = 0, row = 0, cell = 0;
    object->GetWriteIds(writes, column, row, cell);
    return writes == 1 || (writes == 0 && document && document->GetKeyValues().m_bWriteIdObject);
}

bool IsAnchorMissing(DornelDoc* document, const CString& linkText)
{
    if (!document)
        return false;
    // The text "3#intro" has its hash at 1, which gives page 3 and the name "intro"; pages count
    // from 0. Without a hash the page is 0 and the name empty, and a page part that is no number
    // also reads as 0.
    const QString text = linkText.ToQString();
    const int hash = text.indexOf(u'#');
    const int page = text.left(hash < 0 ? 0 : hash).toInt();
    const CString name(hash < 0 ? QString() : text.mid(hash + 1));
    // This one name needs no anchor in the model, so it is accepted before any spread is searched.
    if (page >= 0 && name == LoadResString(IdsTop))
        return false;
    // A page outside the document gives a null target; CollectFirstMasters then returns nothing
    // and the link ends up as missing.
    Spread* target = page >= 0 && page < document->GetPageCount() ? document->GetSpreadOfPage(page) : nullptr;
    if (target && AnchorOn(target, name))
        return false;
    for (Spread* master : CollectFirstMasters(target))
        if (AnchorOn(master, name))
            return false;
    return true;
}

bool IsBadlyOptimisedGroup(DrawObject* object)
{
    auto* group = dynamic_cast<GroupObject*>(object);
    if (!group)
        return false;
    // A group without export settings gives null here and is not published as a single picture, so
    // there is nothing to check.
    const WebExportInfo* info = group->GetWebExportInfo(false);
    if (!info || info->GetTreeOutputType() != WebExportInfo::TreeSingleGraphic)
        return false;
    HTMLExportGroupCheckVisitor check(true, false);
    return !check.Check(group);
}

std::vector<CString> FindUnsafeFonts(DrawObject* object)
{
    auto* text = dynamic_cast<TextObject*>(object);
    if (!text)
        return {};
    StoryFontFaceVisitor faces;
    faces.VisitAllColumns(text);
    return faces.GetFoundFonts();
}

bool HasObjectWebErrorAction(DrawObject* object)
{
    const WebExportInfo* info = object ? object->GetWebExportInfo(false) : nullptr;
    return info && info->GetWebErrorAction() != 0;
}

std::vector<DrawObject*> ListFormControls(WebFormObject* form)
{
    std::vector<DrawObject*> controls;
    if (!form)
        return controls;
    DrawObjectListVisitor list;
    // Starting at the children keeps the form itself out of its list of controls.
    for (Tree* child = form->GetFirstChild(); child; child = child->GetNextSibling())
        child->WalkVisitor(&list, true);
    for (INT_PTR i = 0; i < list.Objects.GetSize(); ++i)
        controls.push_back(list.Objects.GetAt(i));
    return controls;
}

bool HasSubmitControl(WebFormObject* form)
{
    return HasSubmitControl(ListFormControls(form));
}

bool HasSubmitControl(const std::vector<DrawObject*>& controls)
{
    return std::any_of(controls.begin(), controls.end(), [](DrawObject* c) { return IsSubmitControl(c); });
}

bool IsSubmittingImageButton(DrawObject* object)
{
    const WebFormObjectInfo* info = object ? object->GetWebFormObjectInfo(false) : nullptr;
    // Action 1 is the one that submits; an image button with another action does not count.
    return info && info->GetImageButton() && info->GetImageButtonAction() == 1;
}

bool IsSubmitControl(DrawObject* object)
{
    // Asked before the button class, because the image button setting is read from the object's
    // form info and does not depend on its class.
    if (IsSubmittingImageButton(object))
        return true;
    const auto* button = AsOfClass<WebFormButtonObject>(object);
    return button && button->GetButtonType() == WebFormButtonType::Submit;
}

WebFormObject* FindOwningForm(DrawObject* object)
{
    // The class test first: most parents are layers and spreads, and a
    // failed cast is the dearer question.
    for (Tree* parent = object ? object->GetParent() : nullptr; parent; parent = parent->GetParent())
        if (auto* form = AsOfClass<WebFormObject>(parent))
            return form;
    return nullptr;
}

CString ControlName(const DrawObject* control)
{
    const auto* base = dynamic_cast<const WebFormBaseObject*>(control);
    return base ? base->GetName() : CString();
}

std::vector<DrawObject*> FindRepeatedControlNames(WebFormObject* form)
{
    return FindRepeatedControlNames(ListFormControls(form));
}

std::vector<DrawObject*> FindRepeatedControlNames(const std::vector<DrawObject*>& controls)
{
    // The named controls sorted by name, radio buttons first and each in
    // form order within its name, so a large form is read in one pass and
    // a small one builds no hash tables: a control is repeated when a radio
    // button or an earlier control that is not one shares its name.
    struct Named
    {
        QString name;
        bool radio;
        size_t order;
    };
    std::vector<Named> named;
    named.reserve(controls.size());
    // Objects that are no form controls and controls without a name drop out here; the index kept
    // with each name leads back to the list.
    for (size_t i = 0; i < controls.size(); ++i)
        if (const auto* control = AsOfClass<WebFormBaseObject>(controls[i]))
            if (QString name = control->GetName().ToQString(); !name.isEmpty())
                named.push_back({std::move(name), IsOfClass<WebFormRadioObject>(controls[i]), i});
    // The index settles ties between equal names, so no two entries compare equal and the result
    // does not depend on how std::sort treats equals. Names that differ only in case are different
    // names.
    std::sort(named.begin(), named.end(), [](const Named& a, const Named& b) {
        if (const int order = a.name.compare(b.name))
            return order < 0;
        return a.radio != b.radio ? a.radio : a.order < b.order;
    });
    std::vector<size_t> repeated;
    // Each turn handles one name. With text "a", radio "a", radio "a", text "b", text "b" at 0 to
    // 4, the sorted indexes are 1, 2, 0, 3, 4. Name "a" skips both radio buttons and reports 0;
    // name "b" has none, skips 3 and reports 4.
    for (size_t first = 0; first < named.size();)
    {
        size_t end = first + 1;
        while (end < named.size() && named[end].name == named[first].name)
            ++end;
        // Past the radio buttons of the name, and past the first other
        // control when there were none.
        size_t next = first;
        while (next < end && named[next].radio)
            ++next;
        if (next == first)
            ++next;
        for (; next < end; ++next)
            repeated.push_back(named[next].order);
        first = end;
    }
    // The indexes were gathered name by name, so sorting them restores the form's order.
    std::sort(repeated.begin(), repeated.end());
    std::vector<DrawObject*> found;
    found.reserve(repeated.size());
    for (const size_t i : repeated)
        found.push_back(controls[i]);
    return found;
}
