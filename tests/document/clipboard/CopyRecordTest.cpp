// The record Copy puts on the clipboard, filled through the walk of the
// document, is byte for byte the one the list of the document's objects
// gave before: the objects in document order, each with its style and the
// name of its layer.
#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>

#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardManager.h"
#include "document/clipboard/NativeClipboardObjects.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/settings/ObjectPositions.h"
#include "model/styles/ObStyle.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "support/document/DocumentFixture.h"

namespace {

QByteArray Written(DornelDoc& document, const std::function<void(IClassProperty*)>& write)
{
    VCClassPropertySession session(&document, false, false);
    write(session.GetRoot());
    return VCPropertyXml::Write(*session.GetRoot());
}

// The record as the copy wrote it before the walk: the selected objects as
// a list of every drawable of every layer meets them, then any it missed.
void WriteFromTheObjectList(DornelDoc& document, const Selection& selection, IClassProperty* fork)
{
    Selection ordered(selection.GetDocument());
    if (selection.GetCount() >= 2) {
        DrawObjectListVisitor walk;
        walk.SetSkipNonPrintingLayers(false);
        walk.VisitDocument(&document);
        for (INT_PTR i = 0; i < walk.Objects.GetSize(); ++i)
            if (DrawObject* object = walk.Objects.GetAt(i); selection.Contains(object) && !ordered.Contains(object))
                ordered.AddObject(object);
    }
    for (int i = 0; i < selection.GetCount(); ++i)
        if (!ordered.Contains(selection.GetAt(i)))
            ordered.AddObject(selection.GetAt(i));
    NativeClipboardObjects objects(&document, 0);
    for (int i = 0; i < ordered.GetCount(); ++i) {
        DrawObject* object = ordered.GetAt(i);
        ObStyle* style = object->GetObjectStyle();
        CString layerName;
        if (const auto* layer = dynamic_cast<const Layer*>(object->GetLayer()))
            if (const LayerInfo* info = layer->GetInfo())
                layerName = info->GetName();
        objects.AddObject(object, style ? style->GetId() : VCCryptoID(), style, layerName);
    }
    ObjectPositions positions;
    positions.Capture(ordered, true, true);
    objects.WriteProperties(fork);
    positions.RestoreAll(false);
    objects.RemoveAll();
}

} // namespace

TEST(CopyRecord, TheWalkGivesTheBytesTheObjectListGave)
{
    struct Case
    {
        const char* name;
        std::vector<const char16_t*> labels;
        // What the record must hold: a layer's name, a label.
        const char* holds;
    };
    const Case cases[] = {
        {"one object", {u"C"}, "C"},
        {"objects of two layers, selected out of order", {u"P", u"N", u"C"}, "Notes"},
        {"a master's object with page objects", {u"P", u"M0", u"A"}, "M0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        Kernel::CPtr<ObStyle> style(new ObStyle);
        style->SetId(VCCryptoID::GenerateId());
        fixture.Find(u"C")->SetObjectStyle(style.get());
        const Selection selection = fixture.Select(c.labels);
        const QByteArray copied =
            Written(document, [&](IClassProperty* fork) { ClipboardManager::WriteNativeProperties(&document, selection, fork); });
        const QByteArray listed =
            Written(document, [&](IClassProperty* fork) { WriteFromTheObjectList(document, selection, fork); });
        EXPECT_FALSE(copied.isEmpty());
        EXPECT_TRUE(copied.contains(c.holds));
        EXPECT_EQ(copied, listed);
    }
}
