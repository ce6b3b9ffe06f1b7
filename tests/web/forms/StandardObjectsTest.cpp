#include <gtest/gtest.h>

#include <QFile>

#include <memory>
#include <vector>

#include "model/shapes/GroupObject.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CWinApp.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"
#include "web/forms/RemoveHtmlIdVisitor.h"
#include "web/forms/StdObject.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormObject.h"

namespace {

// Records the messages the program would show.
class RecordingApp : public CWinApp
{
public:
    int DoMessageBox(const CString& prompt, UINT type, UINT promptId) override
    {
        shown.push_back(promptId);
        texts.push_back(prompt);
        return CWinApp::DoMessageBox(prompt, type, promptId);
    }
    std::vector<UINT> shown;
    std::vector<CString> texts;
};

WebFormObject* MakeForm(const char16_t* name)
{
    auto* form = new WebFormObject;
    form->SetFormName(CString(name));
    form->FitToRect(CRect(0, 0, 150000, 90000), false);
    return form;
}

} // namespace

TEST(StandardObjects, EntriesAreWrittenReadAndListedByType)
{
    TempDir dir;
    std::unique_ptr<WebFormObject> form(MakeForm(u"contact"));
    std::unique_ptr<WebFormButtonObject> button(new WebFormButtonObject);
    button->SetButtonLabel(CString(u"Go"));
    ASSERT_TRUE(WriteStandardObjectFile(nullptr, CString(dir.File(QStringLiteral("b.tfo"))), CString(u"Contact form"),
                                        StdObject::Form, form.get()));
    ASSERT_TRUE(WriteStandardObjectFile(nullptr, CString(dir.File(QStringLiteral("a.tfo"))), CString(u"Go button"),
                                        StdObject::SimpleObject, button.get()));
    // A file that is no library entry is left out.
    QFile junk(dir.File(QStringLiteral("c.tfo")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not an entry");
    junk.close();

    CString name;
    int type = -1;
    DrawObject* object = nullptr;
    ASSERT_TRUE(LoadStandardObjectFile(nullptr, CString(dir.File(QStringLiteral("b.tfo"))), name, type, object));
    std::unique_ptr<DrawObject> read(object);
    EXPECT_EQ(name, CString(u"Contact form"));
    EXPECT_EQ(type, StdObject::Form);
    auto* readForm = dynamic_cast<WebFormObject*>(read.get());
    ASSERT_NE(readForm, nullptr);
    EXPECT_EQ(readForm->GetFormName(), CString(u"contact"));
    EXPECT_EQ(readForm->GetParent(), nullptr);

    struct Case
    {
        int filter;
        std::vector<CString> names;
    };
    const Case cases[] = {
        {StdObject::FilterForms, {CString(u"Contact form")}},
        {StdObject::FilterSimple, {CString(u"Go button")}},
        {StdObject::FilterComplex, {}},
        {StdObject::FilterForms | StdObject::FilterSimple, {CString(u"Contact form"), CString(u"Go button")}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.filter);
        std::vector<CString> names;
        for (const auto& entry : ListStandardObjects(nullptr, CString(dir.Path()), test.filter))
            names.push_back(entry->GetName());
        EXPECT_EQ(names, test.names);
    }
}

TEST(StandardObjects, TheOlderArchiveFormIsRead)
{
    TempDir dir;
    WebFormButtonObject button;
    button.SetButtonLabel(CString(u"Old"));
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        StdObject entry(CString(u"Old button"), StdObject::ComplexObject, &button);
        entry.Serialize(ar);
    });
    QFile file(dir.File(QStringLiteral("old.tfo")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    CString name;
    int type = -1;
    DrawObject* object = nullptr;
    ASSERT_TRUE(LoadStandardObjectFile(nullptr, CString(file.fileName()), name, type, object));
    std::unique_ptr<DrawObject> read(object);
    EXPECT_EQ(name, CString(u"Old button"));
    EXPECT_EQ(type, StdObject::ComplexObject);
    ASSERT_NE(dynamic_cast<WebFormButtonObject*>(read.get()), nullptr);
    EXPECT_EQ(static_cast<WebFormButtonObject*>(read.get())->GetButtonLabel(), CString(u"Old"));
}

TEST(StandardObjects, ExtensionRuleAndAFailedSaveIsToldAndKeepsNothingHalfWritten)
{
    struct Case
    {
        const char16_t* path;
        const char16_t* expected;
    };
    const Case cases[] = {
        {u"/lib/contact", u"/lib/contact.tfo"},
        {u"/lib/contact.tfo", u"/lib/contact.tfo"},
        {u"/lib/contact.tfo.bak", u"/lib/contact.tfo.bak"},
        {u"/lib/contact.TFO", u"/lib/contact.TFO.tfo"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(WithStandardObjectExtension(CString(test.path)), CString(test.expected));

    TempDir dir;
    RecordingApp app;
    std::unique_ptr<WebFormObject> form(MakeForm(u"f"));
    const CString missing(dir.File(QStringLiteral("no/such/folder/f.tfo")));
    EXPECT_FALSE(WriteStandardObjectFile(nullptr, missing, CString(u"F"), StdObject::Form, form.get()));
    ASSERT_EQ(app.shown, (std::vector<UINT>{StdObject::IdsUnableToOpen}));
    EXPECT_GE(app.texts.front().Find(missing), 0);
    EXPECT_FALSE(QFile::exists(missing.ToQString()));
}

TEST(StandardObjects, OnlyTheChosenObjectLosesItsHtmlId)
{
    GroupObject group;
    group.SetObjectID(CString(u"group1"));
    auto* child = new WebFormButtonObject;
    child->SetObjectID(CString(u"butn1"));
    group.AppendChild(child);
    RemoveHtmlIdVisitor visitor;
    group.Accept(&visitor);
    EXPECT_TRUE(group.GetObjectID().IsEmpty());
    EXPECT_EQ(child->GetObjectID(), CString(u"butn1"));
}
