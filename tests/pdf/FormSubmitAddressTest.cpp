// The submit address of a form-processing service: the form ID stays one
// query value, and reads back as typed.
#include <gtest/gtest.h>

#include <QUrlQuery>
#include <QUrl>

#include "pdf/forms/FormSubmitAddress.h"

namespace {

// The base address carries no query of its own, so the single query item counted below can only
// come from Build.
const CString kService(u"https://forms.example.com/submit");

TEST(FormSubmitAddressTest, TheFormIdIsOneQueryValueAndReadsBack)
{
    // Each ID after the plain number holds characters with a meaning in URLs. Unescaped, the "&"
    // and "=" in "a&formid=evil" would make a second formid item, and a bare "%" could pass for
    // the start of an escape.
    const char16_t* ids[] = {u"12345", u"a&formid=evil", u"x#y", u"two words", u"caf\u00e9/1?=", u"100%"};
    for (const char16_t* id : ids) {
        SCOPED_TRACE(QString::fromUtf16(id).toStdString());
        const CString url = FormSubmitAddress::Build(kService, CString(id));
        const QUrl parsed(url.ToQString());
        // An unescaped "#" in "x#y" would end the query and leave "y" here.
        EXPECT_TRUE(parsed.fragment().isEmpty());
        const QUrlQuery query(parsed);
        ASSERT_EQ(query.queryItems().size(), 1);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("formid"), QUrl::FullyDecoded), QString::fromUtf16(id));
        CString read;
        ASSERT_TRUE(FormSubmitAddress::Read(kService, url, read));
        EXPECT_EQ(read, CString(id));
    }
    EXPECT_EQ(FormSubmitAddress::Build(kService, CString(u"12345")),
              CString(u"https://forms.example.com/submit?formid=12345"));
    // Read has to leave its output argument alone when the address is not the service's.
    CString untouched(u"kept");
    EXPECT_FALSE(FormSubmitAddress::Read(kService, CString(u"https://example.com/mine"), untouched));
    EXPECT_EQ(untouched, CString(u"kept"));
}

} // namespace
