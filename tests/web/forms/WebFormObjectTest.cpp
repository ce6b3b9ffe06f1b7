#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <memory>

#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/mfc/CArchive.h"
#include "support/RoundTrip.h"
#include "support/TestShape.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"

namespace {

// The bytes of a form as an old version wrote it: the fields up to the
// hidden values, with the target as a number and a name.
QByteArray OldFormBytes(int schema, WebFormSubmitType type, const CString& action, const NameValueList& hidden,
                        LONG targetType = HyperlinkTarget::New)
{
    return ArchiveBytes([&](CArchive& ar) {
        ar << static_cast<LONG>(schema);
        InnerSpread spread;
        spread.InnerSpread::Serialize(ar);
        CString name(u"contact");
        VCFF::Serialize(ar, name);
        int number = static_cast<int>(type);
        VCFF::SerializeAsWord(ar, number);
        CString stored = action;
        VCFF::Serialize(ar, stored);
        if (schema >= 4) {
            ResourceOutputPair none;
            none.Serialize(ar);
        } else {
            ar.WriteObject(nullptr); // no script resource
        }
        CString encoding(u"text/plain");
        VCFF::Serialize(ar, encoding);
        bool post = false;
        VCFF::Serialize(ar, post);
        if (schema >= 3) {
            HyperlinkTarget target(targetType, u"result");
            target.Serialize(ar);
        } else {
            VCFF::Serialize(ar, targetType);
            CString targetName(u"result");
            VCFF::Serialize(ar, targetName);
        }
        NameValueList copy(hidden);
        copy.Serialize(ar);
    });
}

std::unique_ptr<WebFormObject> ReadForm(const QByteArray& bytes)
{
    auto form = std::make_unique<WebFormObject>();
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { form->Serialize(ar); }), 0);
    return form;
}

CString Md5Hex(const QByteArray& bytes)
{
    return CString(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
}

} // namespace

TEST(WebFormObject, NewFormHasItsDefaultsAndValidationCodeItems)
{
    WebFormObject form;
    EXPECT_EQ(form.GetSubmitType(), WebFormSubmitType::None);
    EXPECT_TRUE(form.GetPost());
    EXPECT_TRUE(form.GetTarget().GetTargetName().IsEmpty());
    EXPECT_EQ(form.GetHiddenValues().GetCount(), 0);
    EXPECT_EQ(form.GetRedirectLink(), nullptr);
    ASSERT_NE(form.GetAnnotationPart().FindAnnotation(WebFormObject::kValidationStepsPlacement), nullptr);
    ASSERT_NE(form.GetAnnotationPart().FindAnnotation(WebFormObject::kValidationEndPlacement), nullptr);
    EXPECT_TRUE(form.GetAnnotationPart().FindAnnotation(WebFormObject::kValidationStepsPlacement)->IsEmpty());
    EXPECT_EQ(form.GetDescription(), CString(u"Form"));
    EXPECT_EQ(form.GetWebFormObject(), &form);
}

TEST(WebFormObject, EverySettingSurvivesBothStoredForms)
{
    WebFormObject form;
    form.SetFormName(CString(u"order"));
    form.SetSubmitType(WebFormSubmitType::RemoteScript);
    form.SetAction(CString(u"http://example.org/cgi/%form%.pl"));
    form.SetEncoding(CString(u"multipart/form-data"));
    form.SetCharset(1252);
    form.SetPost(false);
    form.SetUseCaptchaGateway(true);
    form.SetTarget(HyperlinkTarget(HyperlinkTarget::Named, u"answers"));
    form.GetHiddenValues().SetValue(CString(u"subject"), CString(u"Order \"A\" <b>"));
    form.GetHiddenValues().SetValue(CString(u"copy"), CString(u"1"));
    auto* link = new Hyperlink;
    link->SetURL(CString(u"http://example.org/thanks.html"));
    form.SetRedirectLink(link, true);

    const auto check = [](const WebFormObject& read) {
        EXPECT_EQ(read.GetFormName(), CString(u"order"));
        EXPECT_EQ(read.GetSubmitType(), WebFormSubmitType::RemoteScript);
        EXPECT_EQ(read.GetAction(), CString(u"http://example.org/cgi/%form%.pl"));
        EXPECT_EQ(read.GetEncoding(), CString(u"multipart/form-data"));
        EXPECT_EQ(read.GetCharset(), 1252);
        EXPECT_FALSE(read.GetPost());
        EXPECT_TRUE(read.GetUseCaptchaGateway());
        EXPECT_EQ(read.GetTarget().GetTargetType(), HyperlinkTarget::Named);
        EXPECT_EQ(read.GetTarget().GetTargetName(), CString(u"answers"));
        EXPECT_EQ(read.GetHiddenValue(CString(u"subject")), CString(u"Order \"A\" <b>"));
        EXPECT_EQ(read.GetHiddenValues().GetPairs().back().first, CString(u"copy"));
        ASSERT_NE(read.GetRedirectLink(), nullptr);
        // A remote-script form does not use its redirect link.
        EXPECT_FALSE(read.HasRedirectLink());
    };
    {
        SCOPED_TRACE("archive");
        const auto read = ArchiveObjectRoundTrip<WebFormObject>(form);
        ASSERT_NE(read, nullptr);
        check(*read);
    }
    for (const bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll ? "properties, all values" : "properties");
        const auto read = PropertyRoundTrip<WebFormObject>(form, writesAll);
        ASSERT_NE(read, nullptr);
        check(*read);
    }
    // A copy owns a copy of the link.
    WebFormObject copy;
    copy.CopyFrom(&form);
    check(copy);
    EXPECT_NE(copy.GetRedirectLink(), form.GetRedirectLink());
}

TEST(WebFormObject, DefaultsAreLeftOutOfThePropertyForm)
{
    WebFormObject form;
    const auto read = PropertyRoundTrip<WebFormObject>(form, false);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetSubmitType(), WebFormSubmitType::None);
    EXPECT_TRUE(read->GetPost());
    EXPECT_EQ(read->GetCharset(), 0);
    EXPECT_FALSE(read->GetUseCaptchaGateway());
    EXPECT_EQ(read->GetRedirectLink(), nullptr);
}

TEST(WebFormObject, OldFormServiceFormsGetBothAlternativesAndTheirRedirect)
{
    NameValueList hidden;
    hidden.SetValue(CString(u"ReDirect"), CString(u"http://example.org/done.html"));
    hidden.SetValue(CString(u"topic"), CString(u"x"));
    const CString key = WebFormObject::GetServiceKey();
    ASSERT_EQ(key.GetLength(), 6);
    const CString digest = Md5Hex(QByteArray("abc") + key.ToUtf8());

    struct Case
    {
        int schema;
        WebFormSubmitType type;
        const char16_t* action;
        CString expectedAction;
        bool redirectTaken;
    };
    const Case cases[] = {
        {2, WebFormSubmitType::WebResources, u"abc,def", CString(u"abc,def|") + digest + u",def", true},
        {2, WebFormSubmitType::WebResources, u"abcdef", CString(u"abcdef"), true},
        {4, WebFormSubmitType::WebResources, u"abc,def", CString(u"abc,def"), true},
        {2, WebFormSubmitType::Email, u"abc,def", CString(u"abc,def"), false},
        {4, WebFormSubmitType::Email, u"me@example.org", CString(u"me@example.org"), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "schema " << test.schema << " type " << int(test.type));
        const auto form = ReadForm(OldFormBytes(test.schema, test.type, CString(test.action), hidden));
        EXPECT_EQ(form->GetAction(), test.expectedAction);
        EXPECT_EQ(form->GetTarget().GetTargetType(), HyperlinkTarget::New);
        EXPECT_EQ(form->GetTarget().GetTargetName(), CString(u"result"));
        EXPECT_EQ(form->GetFormName(), CString(u"contact"));
        EXPECT_FALSE(form->GetPost());
        if (test.redirectTaken) {
            ASSERT_NE(form->GetRedirectLink(), nullptr);
            EXPECT_TRUE(form->HasRedirectLink());
            EXPECT_EQ(form->GetHiddenValues().GetCount(), 1);
        } else {
            EXPECT_EQ(form->GetRedirectLink(), nullptr);
            EXPECT_EQ(form->GetHiddenValue(CString(u"ReDirect")), CString(u"http://example.org/done.html"));
        }
    }
    // The field is hashed as windows-1252 text.
    const auto accented = ReadForm(OldFormBytes(2, WebFormSubmitType::WebResources, CString(u"caf\u00e9,x"), hidden));
    EXPECT_EQ(accented->GetAction(),
              CString(u"caf\u00e9,x|") + Md5Hex(QByteArray("caf\xe9") + key.ToUtf8()) + u",x");
    // An old target type out of range opens in the same window.
    const auto odd = ReadForm(OldFormBytes(2, WebFormSubmitType::None, CString(), NameValueList(), 9));
    EXPECT_EQ(odd->GetTarget().GetTargetType(), HyperlinkTarget::Self);
}

TEST(WebFormObject, ActionAndRedirectQueries)
{
    struct Case
    {
        const char16_t* action;
        bool none;
    };
    for (const Case test : {Case{u"", true}, Case{u"|", true}, Case{u"||", false}, Case{u"a|", false}}) {
        WebFormObject form;
        form.SetAction(CString(test.action));
        EXPECT_EQ(form.HasNoAction(), test.none) << CString(test.action).ToUtf8().constData();
    }
    WebFormObject form;
    form.SetSubmitType(WebFormSubmitType::Email);
    form.SetRedirectLink(new Hyperlink, true);
    EXPECT_FALSE(form.HasRedirectLink());
    form.SetSubmitType(WebFormSubmitType::WebResources);
    EXPECT_TRUE(form.HasRedirectLink());
    // Swapping hands the former link over.
    std::unique_ptr<Hyperlink> former(form.SwapRedirectLink(nullptr));
    EXPECT_NE(former, nullptr);
    EXPECT_FALSE(form.HasRedirectLink());
    EXPECT_EQ(form.GetIndexedHyperlinkCount(), 1);
}

TEST(WebFormObject, ScalingKeepsTheContentInsideAndNeverMirrors)
{
    struct Case
    {
        double requestX;
        bool withContent;
        double scaleX;
    };
    const Case cases[] = {
        {0.5, true, 1.0},   // the content reaches the right edge
        {0.5, false, 0.5},  // nothing to keep
        {2.0, true, 2.0},   // enlarging is never held back
        {-1.0, false, 0.01}, // a flip becomes the smallest scale
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.requestX << (test.withContent ? " with content" : ""));
        WebFormObject form;
        form.FitToRect(CRect(0, 0, 100000, 50000), false);
        Layer* layer = form.GetNextLayer(nullptr);
        if (!layer) {
            layer = new Layer;
            form.AppendChild(layer);
        }
        if (test.withContent)
            layer->AppendChild(new TestShape(VCRect(0, 0, 100000, 10000)));
        form.ApplyTransform(V2DLtGeneral(test.requestX, 0, 0, 1, 0, 0), 0);
        EXPECT_NEAR(form.GetScale().GetX(), test.scaleX, 1e-9);
        EXPECT_NEAR(form.GetScale().GetY(), 1.0, 1e-9);
    }
}

TEST(WebFormObject, ContentQueriesLookBelowTheForm)
{
    WebFormObject form;
    Layer* layer = form.GetNextLayer(nullptr);
    if (!layer) {
        layer = new Layer;
        form.AppendChild(layer);
    }
    EXPECT_FALSE(form.HasValidation());
    EXPECT_FALSE(form.HasCaptcha());
    auto* first = new WebFormEditObject;
    first->SetConfTargetEmail(true);
    layer->AppendChild(first);
    EXPECT_FALSE(form.HasSeveralConfirmationFields());
    auto* second = new WebFormEditObject;
    second->SetConfTargetEmail(true);
    WebFormValidationInfo required;
    required.SetNonEmpty(true, CString());
    second->SetValidationInfo(required);
    layer->AppendChild(second);
    EXPECT_TRUE(form.HasSeveralConfirmationFields());
    EXPECT_TRUE(form.HasValidation());
    layer->AppendChild(new WebFormCaptchaObject);
    EXPECT_TRUE(form.HasCaptcha());
}
