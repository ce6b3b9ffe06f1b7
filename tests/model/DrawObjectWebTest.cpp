// The web export records, the object style, HTML code owners and the form
// settings.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/DrawObject.h"
#include "model/DrawObjectTestKinds.h"
#include "model/Hyperlink.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/styles/ObStyle.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebExportInfo.h"

using namespace DrawObjectKinds;

namespace {

// A text frame; CapabilityO of a frame is its HTML-frame flag.
class Frame : public DrawObject
{
    DECLARE_DYNAMIC(Frame)

public:
    // Returns a flag the test can set, so that one class serves as both a normal and an HTML
    // frame.
    bool CapabilityO() const override { return m_html; }
    bool m_html = false;
};
IMPLEMENT_DYNAMIC(Frame, DrawObject)

class ECommMergeForm : public DrawObject
{
    DECLARE_DYNAMIC(ECommMergeForm)

public:
    // Answers for itself, so objects below it find a merge area in their parent chain though there
    // is no WebFormObject.
    DrawObject* GetMergeArea() override { return this; }
    const DrawObject* GetMergeArea() const override { return this; }
};
IMPLEMENT_DYNAMIC(ECommMergeForm, DrawObject)

} // namespace

// ---------------------------------------------------------------------------
// Web export settings

TEST(DrawObjectTest, OwnedRecordsAreReplacedOrHandedBack)
{
    DrawObject object;
    // With true the record is created on first use; the second call must return the same one and
    // not replace it.
    WebExportInfo* made = object.GetWebExportInfo(true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(object.GetWebExportInfo(true), made);
    // Setting the record the object already has must do nothing, even with the flag that deletes
    // the old one. Otherwise the object would keep a pointer to a deleted record.
    EXPECT_EQ(object.SetWebExportInfo(made, true), nullptr);
    EXPECT_EQ(object.GetWebExportInfo(false), made);

    // With false the old record is not deleted but handed back, and the caller then owns it.
    std::unique_ptr<WebExportInfo> old(object.SetWebExportInfo(new WebExportInfo, false));
    EXPECT_EQ(old.get(), made);
    // With true the old record is deleted by the object, so there is nothing to hand back.
    EXPECT_EQ(object.SetWebExportInfo(nullptr, true), nullptr);
    EXPECT_EQ(object.GetWebExportInfo(false), nullptr);

    AnchorInfo* anchor = object.GetAnchorInfo(true);
    ASSERT_NE(anchor, nullptr);
    EXPECT_FALSE(anchor->GetIncludeAnchorInNav());
    // The anchor record follows the same rule. The new one has the navigation flag on and the old
    // one had it off, so the getter shows which of them is in place.
    std::unique_ptr<AnchorInfo> oldAnchor(
        object.SetAnchorInfo(new AnchorInfo(true, u"T", false, false, u""), false));
    EXPECT_EQ(oldAnchor.get(), anchor);
    EXPECT_TRUE(object.GetAnchorInfo()->GetIncludeAnchorInNav());

    object.SetAnchorName(u"top");
    object.ClearAnchorName();
    EXPECT_TRUE(object.GetAnchorName().IsEmpty());
}

TEST(DrawObjectTest, TheObjectStyleIsSharedUnlessItIsTheNoStyleRecord)
{
    DrawObject object;
    Kernel::CPtr<ObStyle> style(new ObStyle);
    object.SetObjectStyle(style.get());
    EXPECT_EQ(object.GetObjectStyle(), style.get());
    // One reference is the test's own pointer and the other is the object's, so the style is
    // shared and not copied.
    EXPECT_EQ(style->GetRefCount(), 2);

    Kernel::CPtr<ObStyle> noStyle(new ObStyle);
    noStyle->SetNoStyle(true);
    // A style marked as no style is not kept. The object still lets go of the previous style,
    // whose count falls back from 2 to 1.
    object.SetObjectStyle(noStyle.get());
    EXPECT_EQ(object.GetObjectStyle(), nullptr);
    EXPECT_EQ(style->GetRefCount(), 1);
    object.SetObjectStyle(style.get());
    // Null clears the style in the same way as the no-style record.
    object.SetObjectStyle(nullptr);
    EXPECT_EQ(object.GetObjectStyle(), nullptr);
}

TEST(DrawObjectTest, HtmlCodeItemOwnerTexts)
{
    WebFormObject form;
    form.SetObjectID(u"form1");
    auto* object = new DrawObject;
    form.AppendChild(object);

    CString text;
    object->GetAnnotationOwnerDescription(text);
    EXPECT_TRUE(text.IsEmpty());
    // Starts with text in it to show that a failed call empties the string and does not leave the
    // old value.
    CString id(u"x");
    EXPECT_FALSE(object->GetAnnotationOwnerId(id));
    EXPECT_TRUE(id.IsEmpty());

    object->SetObjectID(u"obj7");
    object->GetAnnotationOwnerDescription(text);
    // The description begins with a space, ready to be appended to other text; without an object
    // id it is empty, with no lone space.
    EXPECT_EQ(text, CString(u" obj7"));
    EXPECT_TRUE(object->GetAnnotationOwnerId(id));
    EXPECT_EQ(id, CString(u"obj7"));
    EXPECT_TRUE(object->GetAnnotationParentId(id));
    // The parent id comes from the web form above the object, not from the object's own id.
    EXPECT_EQ(id, CString(u"form1"));

    DrawObject alone;
    // The string still holds "form1" from the call above, so the next check shows that it is
    // emptied when there is no form.
    EXPECT_FALSE(alone.GetAnnotationParentId(id));
    EXPECT_TRUE(id.IsEmpty());
}

TEST(DrawObjectTest, FormLabelsAndImageButtons)
{
    struct Case
    {
        const char* name;
        // Builds a new object per row; the loop hands it to the container, which owns it from then
        // on.
        std::function<DrawObject*()> make;
        const char* container; // "form", "merge" or none
        int linkType;          // -1 for no link
        bool label;
        bool button;
    };
    // A negative type leaves the group without a web export record; any other type creates the
    // record and stores the type in it.
    auto group = [](int exportType) {
        return [exportType]() -> DrawObject* {
            auto* g = new GroupObject;
            if (exportType >= 0)
                g->GetWebExportInfo(true)->SetTreeOutputType(exportType);
            return g;
        };
    };
    auto frame = [](bool html) {
        return [html]() -> DrawObject* {
            auto* f = new Frame;
            f->m_html = html;
            return f;
        };
    };
    // A label needs a form or a merge area above it, and a link of type 2 rules it out while type
    // 0 counts as no link. The button depends on neither, as the picture alone shows. A group
    // qualifies for both only with output type 2, and an HTML frame can be a label but not a
    // button.
    const Case cases[] = {
        {"picture in form", [] { return new PictureObject; }, "form", -1, true, true},
        {"picture in shop form", [] { return new PictureObject; }, "merge", -1, true, true},
        {"picture alone", [] { return new PictureObject; }, nullptr, -1, false, true},
        {"picture with empty link", [] { return new PictureObject; }, "form", 0, true, true},
        {"picture with link", [] { return new PictureObject; }, "form", 2, false, true},
        {"bitmap in form", [] { return new BitmapObject; }, "form", -1, true, true},
        {"frame", frame(false), "form", -1, true, true},
        {"html frame", frame(true), "form", -1, true, false},
        {"group as graphic", group(2), "form", -1, true, true},
        {"group as objects", group(0), "form", -1, false, false},
        {"group without info", group(-1), "form", -1, false, false},
        {"plain object", [] { return new DrawObject; }, "form", -1, false, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<DrawObject> container;
        if (c.container && std::string(c.container) == "form")
            container = std::make_unique<WebFormObject>();
        else if (c.container)
            container = std::make_unique<ECommMergeForm>();
        else
            container = std::make_unique<DrawObject>();
        DrawObject* object = c.make();
        container->AppendChild(object);
        std::unique_ptr<Hyperlink> link;
        // Type 0 still creates a link, which is what sets the empty link apart from having none at
        // -1.
        if (c.linkType >= 0) {
            link = std::make_unique<Hyperlink>();
            link->SetType(c.linkType);
            object->SetHyperlink(link.get());
        }
        EXPECT_EQ(object->CanBeFormLabel(), c.label) << c.name;
        EXPECT_EQ(object->CanBeImageButton(), c.button) << c.name;
        // The link is the test's: SetHyperlink does not take it over.
        object->SetHyperlink(nullptr);
    }
}

TEST(DrawObjectTest, FormImageSubmitAndCopiedFormSettings)
{
    DrawObject object;
    EXPECT_FALSE(object.IsFormImageSubmit());
    // The setting alone is not enough: the object must also have a link of the e-commerce type, as
    // the following checks show by adding the link and then changing its type.
    object.GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommStandaloneButton);
    EXPECT_FALSE(object.IsFormImageSubmit());
    Hyperlink link;
    link.SetType(Hyperlink::ECommerce);
    object.SetHyperlink(&link);
    EXPECT_TRUE(object.IsFormImageSubmit());
    link.SetType(Hyperlink::SitePage);
    EXPECT_FALSE(object.IsFormImageSubmit());
    // The link is a local declared after the object and is destroyed first, so the object must let
    // go of it.
    object.SetHyperlink(nullptr);

    DrawObject source;
    // Both flags are set in the source, so each copy below shows that only the requested one is
    // taken.
    source.GetWebFormObjectInfo(true)->SetLabelNextWebFormItem(true);
    source.GetWebFormObjectInfo(true)->SetImageButton(true);
    *source.GetAnnotationPart().FindAnnotation(9791) = u"<label>";

    DrawObject labelOnly;
    labelOnly.CopyWebFormSettingsFrom(&source, true, false);
    EXPECT_TRUE(labelOnly.GetWebFormObjectInfo(false)->GetLabelNextWebFormItem());
    EXPECT_FALSE(labelOnly.GetWebFormObjectInfo(false)->GetImageButton());
    // The code item 9791 travels with the label setting; in the copy that takes only the button it
    // stays empty.
    EXPECT_EQ(*labelOnly.GetAnnotationPart().FindAnnotation(9791), CString(u"<label>"));

    DrawObject buttonOnly;
    buttonOnly.CopyWebFormSettingsFrom(&source, false, true);
    EXPECT_FALSE(buttonOnly.GetWebFormObjectInfo(false)->GetLabelNextWebFormItem());
    EXPECT_TRUE(buttonOnly.GetWebFormObjectInfo(false)->GetImageButton());
    EXPECT_TRUE(buttonOnly.GetAnnotationPart().FindAnnotation(9791)->IsEmpty());

    // Copying from an object without form settings clears them.
    labelOnly.CopyWebFormSettingsFrom(&buttonOnly, true, true);
    DrawObject bare;
    labelOnly.CopyWebFormSettingsFrom(&bare, true, true);
    // The record itself remains and is emptied, so it can still be read through the pointer.
    EXPECT_TRUE(labelOnly.GetWebFormObjectInfo(false)->IsEmpty());
}
