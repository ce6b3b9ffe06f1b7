/*
 * Checks what a form's layout manager keeps when it is stored, copied or exchanged, without laying
 * anything out. The first tests send managers alone through archive, properties and cloning, and
 * pin the exact archive bytes. The next ones do the same for the two form classes that hold a
 * manager, and also feed them a stored object of a foreign class in its place. The last test runs
 * two commands that trade a manager with a form and follows the pointers through do, undo and
 * redo.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "commands/DocumentCmd.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"
#include "web/ecommerce/ECommFormLayoutMgrBigPic.h"
#include "web/ecommerce/ECommFormLayoutMgrColumn.h"
#include "web/ecommerce/ECommFormLayoutMgrDown.h"
#include "web/ecommerce/ECommFormLayoutMgrPicture.h"
#include "web/ecommerce/ECommFormLayoutMgrSearch.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/EditECommAreaCmd.h"
#include "web/ecommerce/EditECommFormCmd.h"

namespace {

using Mgr = ECommFormLayoutMgr;

std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

// Writes the object under its class name into a property tree and returns that tree as XML. Tests
// can so look for a key or swap a class name in the text before reading it back.
QByteArray PropertyXml(IPropHandler& object, const char* className)
{
    VCClassPropertySession session(nullptr, false, false);
    session.GetRoot()->PutObject(className, &object);
    return VCPropertyXml::Write(*session.GetRoot());
}

// What one kind of manager is expected to report. make returns a new manager at each call, and the
// caller must take ownership of it.
struct Kind
{
    std::function<Mgr*()> make;
    const char* name;
    unsigned icon;
    unsigned offers;
};

const unsigned kStacked =
    Mgr::OffersPicture | Mgr::OffersShortDescription | Mgr::OffersLongDescription | Mgr::OffersQuantityLabel;

// Simple is the one kind that also offers item and price labels. The layout tests see this again
// when tidying adds or removes those labels.
const Kind kKinds[] = {
    {[] { return new ECommFormLayoutMgrSimple; }, "Simple", 15025,
     kStacked | Mgr::OffersItemLabel | Mgr::OffersPriceLabel},
    {[] { return new ECommFormLayoutMgrBigPic; }, "Big Picture", 15021, kStacked},
    {[] { return new ECommFormLayoutMgrColumn; }, "Column", 15022, kStacked},
    {[] { return new ECommFormLayoutMgrDown; }, "Down Left Layout", 15023, kStacked},
    {[] { return new ECommFormLayoutMgrPicture; }, "Picture", 15024, kStacked},
    {[] { return new ECommFormLayoutMgrSearch; }, "", 0, kStacked},
};

} // namespace

TEST(ECommFormLayoutMgr, EachKindNamesItselfAndKeepsItsKindAndSettingInBothForms)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // Both values are needed: a trip that lost the setting would still pass with the default
        // value, but not with the other one.
        for (bool reformat : {false, true}) {
            std::unique_ptr<Mgr> manager(kind.make());
            EXPECT_EQ(Str(manager->GetName()), kind.name);
            EXPECT_EQ(manager->GetIconId(), kind.icon);
            EXPECT_EQ(manager->GetCapabilities(), kind.offers);
            manager->SetReformatAfterMerge(reformat);

            // Only a setting that differs from its default is written.
            EXPECT_EQ(PropertyXml(*manager, manager->GetRuntimeClassName()).contains("ReformatAfterMerge"),
                      reformat);

            const auto archived = ArchiveObjectRoundTrip<Mgr>(*manager);
            const auto named = PropertyRoundTrip<Mgr>(*manager, false);
            const std::unique_ptr<Mgr> clone(manager->Clone());
            // The three copies must agree in class as well as in setting, since a manager read
            // back as another kind would lay the form out differently.
            for (const Mgr* read : {archived.get(), named.get(), clone.get()}) {
                ASSERT_NE(read, nullptr);
                EXPECT_EQ(read->GetRuntimeClass(), manager->GetRuntimeClass());
                EXPECT_EQ(read->GetReformatAfterMerge(), reformat);
                EXPECT_TRUE(read->IsEqual(*manager));
            }
            EXPECT_NE(clone.get(), manager.get());
        }
    }
    // Both managers are fresh and no setting was changed, so it is their kind that must make them
    // unequal.
    ECommFormLayoutMgrSimple simple;
    ECommFormLayoutMgrBigPic bigPicture;
    EXPECT_FALSE(simple.IsEqual(bigPicture));
}

TEST(ECommFormLayoutMgr, TheArchiveFormIsTheKindsSchemaThenTheSharedPart)
{
    // The numbers in the bytes below are 32-bit with the low byte first, so 02000000 reads as 2.
    // The whole record is three of them and one byte, 13 bytes in all.
    ECommFormLayoutMgrColumn manager;
    manager.SetReformatAfterMerge(true);
    // Kind schema 1, manager schema 2, the web-form manager's schema 1, then
    // ReformatAfterMerge as a byte.
    const QByteArray golden = QByteArray::fromHex("01000000"
                                                  "02000000"
                                                  "01000000"
                                                  "01");
    // Compared as hex text so that a failure shows readable digits.
    EXPECT_EQ(ArchiveBytes([&](CArchive& ar) { manager.Serialize(ar); }).toHex(), golden.toHex());

    // Schema 1 has no setting: a manager read from it has it false.
    ECommFormLayoutMgrColumn older;
    // The second number is 1 here, so the reader must stop after the third number and not look for
    // a setting byte. These 12 bytes are a complete record.
    EXPECT_EQ(ArchiveLoad(QByteArray::fromHex("01000000"
                                              "01000000"
                                              "01000000"),
                          [&](CArchive& ar) { older.Serialize(ar); }),
              0);
    EXPECT_FALSE(older.GetReformatAfterMerge());

    // A later schema than the program writes, or a cut archive, is refused.
    for (const char* damaged : {"01000000"
                                "03000000"
                                "01000000"
                                "01",
                                "02000000"
                                "02000000"
                                "01000000"
                                "01",
                                "01000000"
                                "02000000"
                                "02000000"
                                "01",
                                "01000000"
                                "02000000"
                                "01000000"}) {
        // The first three entries raise one schema each: the manager's to 3, the kind's to 2, the
        // web-form manager's to 2. The fourth is 12 bytes long like the accepted older record, but
        // its manager schema 2 calls for a setting byte that is not there.
        SCOPED_TRACE(damaged);
        // A new manager for each entry, so nothing a refused read left behind reaches the next
        // one.
        ECommFormLayoutMgrColumn read;
        EXPECT_NE(ArchiveLoadCause(QByteArray::fromHex(damaged), [&](CArchive& ar) { read.Serialize(ar); }),
                  CArchiveException::none);
    }
}

TEST(ECommFormLayoutMgr, BothAreasOwnTheirManagerInBothFormsAndCopies)
{
    ECommFormObject form(new ECommFormLayoutMgrPicture);
    // Set away from its default, so that a manager created anew on reading, rather than restored,
    // would compare unequal.
    form.GetLayoutMgr()->SetReformatAfterMerge(true);
    ECommMergeForm merge(nullptr, ECommActionInfo::Mals, new ECommFormLayoutMgrDown);
    // A form without a manager is a valid state and must come back without one from storage and
    // from copying.
    ECommFormObject bare;
    EXPECT_EQ(bare.GetLayoutMgr(), nullptr);

    // Passes when both areas lack a manager, or when the read one has its own equal manager. A
    // fatal assertion in here leaves the lambda, not the whole test.
    const auto check = [](const ECommArea& read, const ECommArea& original) {
        if (!original.GetLayoutMgr()) {
            EXPECT_EQ(read.GetLayoutMgr(), nullptr);
            return;
        }
        ASSERT_NE(read.GetLayoutMgr(), nullptr);
        // Each area owns its manager, so two areas must never hold the same pointer; otherwise
        // both would free it.
        EXPECT_NE(read.GetLayoutMgr(), original.GetLayoutMgr());
        EXPECT_TRUE(read.GetLayoutMgr()->IsEqual(*original.GetLayoutMgr()));
    };
    for (ECommFormObject* original : {&form, &bare}) {
        SCOPED_TRACE(original == &form ? "form" : "form without manager");
        check(*ArchiveObjectRoundTrip<ECommFormObject>(*original), *original);
        for (bool writesAll : {false, true})
            check(*PropertyRoundTrip<ECommFormObject>(*original, writesAll), *original);
        // Starts without a manager, so whatever it holds after CopyFrom came from the original.
        ECommFormObject copy;
        copy.CopyFrom(original);
        check(copy, *original);
    }
    check(*ArchiveObjectRoundTrip<ECommMergeForm>(merge), merge);
    check(*PropertyRoundTrip<ECommMergeForm>(merge, false), merge);
    ECommMergeForm mergeCopy;
    mergeCopy.CopyFrom(&merge);
    check(mergeCopy, merge);
}

TEST(ECommFormLayoutMgr, AStoredObjectOfAnotherClassInTheManagersPlaceIsRefused)
{
    // Archive: a form whose manager place holds an action record is refused.
    ECommFormObject form;
    // This form has no manager, and the manager is the last thing in its archive. The stream
    // therefore ends in the two zero bytes that stand for a null object.
    QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&form); });
    // Makes sure those two bytes really are the empty manager place before they are cut off.
    // Without this, a change of the format could have the test damage some other field and still
    // pass.
    ASSERT_EQ(bytes.right(2), QByteArray(2, '\0'));
    bytes.chop(2);
    ECommMergeForm other;
    // A complete ECommMergeForm object now stands where the reader expects a layout manager. It
    // can be stored as an object but is of the wrong class.
    bytes += ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&other); });
    EXPECT_NE(ArchiveLoadCause(bytes,
                               [](CArchive& ar) {
                                   // Holds the form should the read succeed, so that the test then
                                   // fails without leaking it.
                                   std::unique_ptr<CObject> read(
                                       ar.ReadObject(RUNTIME_CLASS(ECommFormObject)));
                               }),
              CArchiveException::none);

    // Properties: another class under the key is dropped, and the form is
    // read without it.
    ECommFormObject named(new ECommFormLayoutMgrBigPic);
    QByteArray xml = PropertyXml(named, named.GetRuntimeClassName());
    // Proves that the name is in the text, so the replacement below does change something.
    ASSERT_TRUE(xml.contains("ECommFormLayoutMgrBigPic"));
    xml.replace("ECommFormLayoutMgrBigPic", "ECommActionInfo");
    VCClassPropertySession session(nullptr, false, false);
    VCPropertyXml::Read(xml, *session.GetRoot());
    IPropHandler* handler = nullptr;
    // Here the read as a whole must succeed, unlike in the archive case, where one wrong object
    // refuses the entire form. The object is handed over to the caller, and the unique_ptr below
    // frees it.
    ASSERT_TRUE(session.GetRoot()->TakeObject(handler, RUNTIME_CLASS(ECommFormObject)));
    std::unique_ptr<ECommFormObject> read(dynamic_cast<ECommFormObject*>(handler));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetLayoutMgr(), nullptr);
}

TEST(ECommFormLayoutMgr, TheCommandsMoveTheVeryManagerBetweenThemselvesAndTheArea)
{
    // run builds one kind of command around the form, gives it the manager and passes it to the
    // steps. The command lives on the stack of run, so it is gone when run returns.
    struct Case
    {
        const char* name;
        std::function<void(ECommFormObject&, Mgr*, std::function<void(DocumentCmd&)>)> run;
    };
    const Case cases[] = {
        {"area command",
         [](ECommFormObject& form, Mgr* manager, const std::function<void(DocumentCmd&)>& steps) {
             EditECommAreaCmd command(form);
             command.SetLayoutMgr(manager);
             // Setting the manager must raise this one flag and no other, so that the command
             // changes nothing else in the form.
             EXPECT_EQ(command.GetFlags(), unsigned(EditECommAreaCmd::ChangeLayoutMgr));
             steps(command);
         }},
        {"form command",
         [](ECommFormObject& form, Mgr* manager, const std::function<void(DocumentCmd&)>& steps) {
             EditECommFormCmd command(form);
             command.SetLayoutMgr(manager);
             EXPECT_EQ(command.GetECommFlags(), unsigned(EditECommFormCmd::ChangeLayoutMgr));
             steps(command);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ECommFormObject form(new ECommFormLayoutMgrSimple);
        // Kept for comparing addresses. Once run has returned, this manager is freed and the
        // pointer must not be followed.
        Mgr* before = form.GetLayoutMgr();
        Mgr* after = new ECommFormLayoutMgrColumn;
        // Addresses are compared, not contents: the command must swap the two managers and not
        // clone them. After Do it holds the first one, after Undo the second, after Redo the first
        // again.
        test.run(form, after, [&](DocumentCmd& command) {
            command.Do();
            EXPECT_EQ(form.GetLayoutMgr(), after);
            command.Undo();
            EXPECT_EQ(form.GetLayoutMgr(), before);
            command.Redo();
            EXPECT_EQ(form.GetLayoutMgr(), after);
        });
        // The command freed the manager it held at its end (the first one).
        EXPECT_EQ(form.GetLayoutMgr(), after);
    }
}
