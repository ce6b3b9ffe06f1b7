#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <memory>

#include "model/Layer.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/forms/WebFormEditObject.h"

namespace {

// Reads the bytes as the fuzz target does: one object asked for as the class.
template <typename T> int ReadCause(const QByteArray& bytes)
{
    return ArchiveLoadCause(
        bytes, [](CArchive& ar) { std::unique_ptr<CObject> read(ar.ReadObject(RUNTIME_CLASS(T))); });
}

// A form whose inner spread holds a control, so that the archive maps the
// control's fills and line style before the form's own fields.
template <typename T> QByteArray FormWithAControl(T& form)
{
    form.FitToRect(CRect(0, 0, 150000, 75000), false);
    Layer* layer = form.GetNextLayer(nullptr);
    if (!layer) {
        layer = new Layer;
        form.AppendChild(layer);
    }
    auto* edit = new WebFormEditObject;
    edit->FitToRect(CRect(6000, 6000, 60000, 30000), false);
    layer->AppendChild(edit);
    return ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&form); });
}

} // namespace

TEST(ECommDamagedArchive, TheFormWhoseManagerIsAFillOfItsControlIsRefused)
{
    QFile file(QStringLiteral(TESSARY_FUZZ_REGRESSIONS_DIR "/ecommerce/form-fill-of-another-kind"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first byte is the fuzz target's selector (0: a form's archive).
    const QByteArray input = file.readAll();
    ASSERT_EQ(input.at(0), 0);
    EXPECT_NE(ReadCause<ECommFormObject>(input.mid(1)), CArchiveException::none);
}

// The layout manager is the last thing both areas write. In its place, a
// reference to each object read before (the controls' fills, line styles,
// layers, the form itself) must be refused, and what was read freed once.
TEST(ECommDamagedArchive, AManagerSlotPointingBackAtAnyEarlierObjectIsRefused)
{
    struct Case
    {
        const char* name;
        std::function<QByteArray()> write;
        std::function<int(const QByteArray&)> read;
    };
    const Case cases[] = {
        {"form",
         [] {
             ECommFormObject form;
             return FormWithAControl(form);
         },
         &ReadCause<ECommFormObject>},
        {"repeating form",
         [] {
             ECommMergeForm form;
             return FormWithAControl(form);
         },
         &ReadCause<ECommMergeForm>},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QByteArray good = test.write();
        ASSERT_EQ(good.right(2), QByteArray(2, '\0'));
        EXPECT_EQ(test.read(good), CArchiveException::none);
        for (quint16 index = 1; index < 80; ++index) {
            SCOPED_TRACE(index);
            QByteArray damaged = good;
            damaged[damaged.size() - 2] = static_cast<char>(index & 0xff);
            damaged[damaged.size() - 1] = static_cast<char>(index >> 8);
            EXPECT_NE(test.read(damaged), CArchiveException::none);
        }
    }
}
