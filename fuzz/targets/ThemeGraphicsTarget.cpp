// Theme graphics, by the first byte (modulo 8): 0 parameter values from the
// archive form, 1 from property XML, 2 a rule list from the archive form,
// 3 from property XML, 4 an object with its definition from the archive
// form of a site, 5 from property XML, 6 an automatic rollover from the
// archive form of a site (with bit 3 of the byte set, a theme-graphic
// navigation bar), 7 a site's store from property XML. What is
// accepted is copied and stored again in both forms; objects are placed on
// a page of a small site, where their definitions register with the store,
// and are regenerated, refreshed, stored and counted again.

#include "FuzzSupport.h"

#include <memory>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/themegraphics/ThemeGraphicObject.h"
#include "model/themegraphics/ThemeGraphicObjectRolloverAuto.h"
#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicParams.h"
#include "model/themegraphics/ThemeGraphicRuleList.h"
#include "platform/mfc/CArchive.h"
#include "themegraphics/RefreshThemeGraphics.h"
#include "themegraphics/ThemeGraphicNavBarObject.h"

namespace {

void UseParams(ThemeGraphicParams& params)
{
    ThemeGraphicParams copy(params);
    if (copy != params)
        __builtin_trap();
    CString text;
    params.LookupText(u"Text", text, true);
    Fuzz::StoreArchive(&params);
    Fuzz::StoreProperties(params);
}

void UseRules(ThemeGraphicRuleList& rules)
{
    ThemeGraphicRuleList copy(rules);
    if (copy != rules)
        __builtin_trap();
    (void)rules.DependsOnMouseState(false);
    std::vector<ThemeGraphicParam> declared;
    rules.CollectParams(declared, nullptr, true);
    Fuzz::StoreArchive([&](CArchive& ar) { rules.Serialize(ar); });
    Fuzz::StoreProperties(rules);
}

// A document of two pages.
void MakeSmallSite(DornelDoc& document)
{
    document.SetQuiet(true);
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    document.GetDocModel()->CreateDefaultSpreads();
    document.GetDocModel()->InsertPage(-1, nullptr, nullptr);
}

// The object on the site's page: built, refreshed, stored, then taken off
// again as a delete does, and the store counted.
void UseObject(DornelDoc& document, ThemeGraphicObject* object)
{
    document.GetSpread(1)->GetNextLayer()->AddObject(object, true);
    object->NotifyReturnedToDocument();
    object->Regenerate();
    object->Invalidate();
    RefreshThemeGraphics(&document);
    (void)object->GetDescription();
    std::unique_ptr<DrawObject> copy(object->Clone());
    Fuzz::StoreArchive(object, &document);
    Fuzz::StoreProperties(*object, &document);
    object->NotifyRemovedFromDocument();
    document.GetThemeGraphicMgr()->PurgePending();
    document.GetThemeGraphicMgr()->RecountUses();
}

// The bar on the site's page: its buttons built for the site, refreshed,
// stored, then taken off again and the store counted.
void UseObject(DornelDoc& document, ThemeGraphicNavBarObject* bar)
{
    document.GetSpread(1)->GetNextLayer()->AddObject(bar, true);
    bar->NotifyReturnedToDocument();
    bar->Regenerate();
    bar->GetBBox(true);
    RefreshThemeGraphics(&document);
    (void)bar->GetDescription();
    (void)bar->HasUserParams();
    std::unique_ptr<DrawObject> copy(bar->Clone());
    Fuzz::StoreArchive(bar, &document);
    Fuzz::StoreProperties(*bar, &document);
    bar->NotifyRemovedFromDocument();
    document.GetThemeGraphicMgr()->PurgePending();
    document.GetThemeGraphicMgr()->RecountUses();
}

template <typename T> void ObjectFromArchive(const QByteArray& bytes)
{
    DornelDoc document;
    MakeSmallSite(document);
    std::unique_ptr<T> read;
    if (Fuzz::Accepted([&] {
            Fuzz::ReadArchive(bytes, [&](CArchive& ar) {
                read.reset(static_cast<T*>(ar.ReadObject(RUNTIME_CLASS(T))));
            }, &document);
        }) &&
        read)
        UseObject(document, read.release());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    switch (input.selector % 8) {
    case 0:
    case 1: {
        std::unique_ptr<CObject> read(
            Fuzz::ReadObjectOfClass(input.bytes, RUNTIME_CLASS(ThemeGraphicParams), input.selector % 8 == 1));
        if (auto* params = dynamic_cast<ThemeGraphicParams*>(read.get()))
            UseParams(*params);
        break;
    }
    case 2:
    case 3: {
        std::unique_ptr<CObject> read(
            Fuzz::ReadObjectOfClass(input.bytes, RUNTIME_CLASS(ThemeGraphicRuleList), input.selector % 8 == 3));
        if (auto* rules = dynamic_cast<ThemeGraphicRuleList*>(read.get()))
            UseRules(*rules);
        break;
    }
    case 4:
        ObjectFromArchive<ThemeGraphicObject>(input.bytes);
        break;
    case 5: {
        DornelDoc document;
        MakeSmallSite(document);
        ThemeGraphicObject* read = nullptr;
        if (Fuzz::Accepted([&] {
                Fuzz::ReadProperties(input.bytes, [&](VCClassProperty& root) {
                    IPropHandler* taken = nullptr;
                    if (root.TakeObject(taken, RUNTIME_CLASS(ThemeGraphicObject)) && taken) {
                        read = dynamic_cast<ThemeGraphicObject*>(taken);
                        if (!read)
                            root.DiscardObject(taken);
                    }
                }, &document);
            }) &&
            read)
            UseObject(document, read);
        else
            delete read;
        break;
    }
    case 6:
        if ((input.selector / 8) % 2)
            ObjectFromArchive<ThemeGraphicNavBarObject>(input.bytes);
        else
            ObjectFromArchive<ThemeGraphicObjectRolloverAuto>(input.bytes);
        break;
    case 7: {
        DornelDoc document;
        MakeSmallSite(document);
        std::unique_ptr<ThemeGraphicMgr> store = Fuzz::TakeFromProperties<ThemeGraphicMgr>(input.bytes);
        if (store) {
            store->SetDocument(&document);
            store->RecountUses();
            Fuzz::StoreProperties(*store, &document);
            Fuzz::StoreArchive(store.get());
        }
        break;
    }
    }
    return 0;
}
