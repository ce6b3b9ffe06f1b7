// The print-service output profile: its two stored forms and its way
// through both forms of the site document.
#include <gtest/gtest.h>

#include <memory>

#include <QRegularExpression>


#include "document/DornelDoc.h"
#include "document/print/BrevantPrintInfo.h"
#include "model/docmodel/DocModelSingle.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/IPropHandler.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

namespace {

// Sets each of the ten fields that Text compares, with all flags on. A field added to the profile
// belongs in both functions, or its loss in a round trip would go unnoticed.
BrevantPrintInfo Changed()
{
    BrevantPrintInfo profile;
    profile.SetProductId(CString(u"Flyer A5, 4/4"));
    // Above 65535 like the resolution below, so storage in sixteen bits visibly changes it.
    profile.SetMaxPages(70000);
    profile.SetBlackBack(true);
    profile.SetImposePages(true);
    profile.SetOutputType(CString(u"PDF/X-3"));
    profile.SetOutputResolution(66000 + 600);
    profile.SetProfileName(CString(u"Coated FOGRA39"));
    profile.SetMinResolutionWarning(150);
    profile.SetAspectRatioWarnings(true);
    profile.SetBleedWarnings(true);
    return profile;
}

// Joins the fields into one line, so a failed comparison prints both profiles in full. The chained
// calls fill the lowest marker left, so a test string holding a percent sign and a digit would be
// filled by a later field.
std::string Text(const BrevantPrintInfo& p)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
        .arg(p.m_strProductId.ToQString())
        .arg(p.m_nMaxPages)
        .arg(p.m_bBlackBack)
        .arg(p.m_bImposePages)
        .arg(p.m_strOutputType.ToQString())
        .arg(p.m_nOutputResolution)
        .arg(p.m_strProfileName.ToQString())
        .arg(p.m_nMinResolutionWarning)
        .arg(p.m_bAspectRatioWarnings)
        .arg(p.m_bBleedWarnings)
        .toStdString();
}

} // namespace

TEST(BrevantPrintInfo, TheArchiveKeepsSixteenBitsOfItsNumbersThePropertiesAllOfThem)
{
    BrevantPrintInfo profile = Changed();
    const std::unique_ptr<BrevantPrintInfo> archived = ArchiveObjectRoundTrip<BrevantPrintInfo>(profile);
    ASSERT_TRUE(archived);
    // 70000 - 65536 leaves 4464 pages, and 66600 - 65536 leaves a resolution of 1064. The warning
    // limit of 150 fits and comes back as it was.
    EXPECT_EQ(archived->m_nMaxPages, 70000 & 0xFFFF);
    EXPECT_EQ(archived->m_nOutputResolution, (66000 + 600) & 0xFFFF);
    EXPECT_EQ(archived->m_nMinResolutionWarning, 150);
    EXPECT_EQ(archived->m_strProductId, profile.m_strProductId);
    EXPECT_EQ(archived->m_strOutputType, profile.m_strOutputType);
    EXPECT_EQ(archived->m_strProfileName, profile.m_strProfileName);
    EXPECT_TRUE(archived->m_bBlackBack && archived->m_bImposePages && archived->m_bAspectRatioWarnings &&
                archived->m_bBleedWarnings);

    const std::unique_ptr<BrevantPrintInfo> viaProperties = PropertyRoundTrip<BrevantPrintInfo>(profile, false);
    ASSERT_TRUE(viaProperties);
    EXPECT_EQ(Text(*viaProperties), Text(profile));
}

TEST(BrevantPrintInfo, WithDefaultsLeftOutANewProfileWritesOnlyItsOutputTypeAndProfileName)
{
    BrevantPrintInfo fresh;
    // The last argument is the switch for defaults. When it is off, values equal to their default
    // are not written.
    VCClassPropertySession write(nullptr, false, false);
    write.GetRoot()->PutObject("BrevantPrintInfo", &fresh);
    const QString xml = QString::fromUtf8(VCPropertyXml::Write(*write.GetRoot()));
    // The output type starts as PDF, while a reader asked for defaults takes a missing string as
    // empty. It is therefore written even when nobody changed it, or such a reader would lose it.
    EXPECT_TRUE(xml.contains(QLatin1String("OutputType"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QLatin1String("ProfileName"))) << xml.toStdString();
    for (const char* key : {"ProductId", "MaxPages", "BlackBack", "ImposePages", "OutputResolution",
                            "MinResolutionWarning", "AspectRatioWarnings", "BleedWarnings"})
        EXPECT_FALSE(xml.contains(QLatin1String(key))) << key;
    // Read back, it is the new profile.
    const std::unique_ptr<BrevantPrintInfo> read = PropertyRoundTrip<BrevantPrintInfo>(fresh, false);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == fresh);
}

TEST(BrevantPrintInfo, ADocumentKeepsAChangedProfileInBothForms)
{
    TempDir folder;
    auto document = std::make_unique<DornelDoc>();
    document->SetDocModel(std::make_unique<DocModelSingle>());
    document->SetQuiet(true);
    document->ChangeDocModel(1, 0, nullptr, true, true);
    BrevantPrintInfo changed = Changed();
    // Both numbers are brought below 65536, so a form that keeps sixteen bits can also give back
    // the same text.
    changed.SetMaxPages(12);
    changed.SetOutputResolution(1200);
    *document->GetPrintServiceInfo() = changed;

    const QString package = folder.File(QStringLiteral("profile.tsy"));
    ASSERT_TRUE(document->SavePackageFile(CString(package)));
    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(package)));
    EXPECT_EQ(Text(*opened.GetPrintServiceInfo()), Text(changed));

    const QString compound = folder.File(QStringLiteral("profile.dnp"));
    ASSERT_TRUE(document->SaveToNewCompoundFile(CString(compound), DornelDoc::kCompoundSchema));
    // Loading a compound file makes a new document and returns null on failure, whereas
    // OpenPackage above fills an existing document and returns a success flag.
    const std::unique_ptr<DornelDoc> read = DornelDoc::LoadCompoundFile(CString(compound));
    ASSERT_TRUE(read);
    EXPECT_EQ(Text(*read->GetPrintServiceInfo()), Text(changed));
}

TEST(BrevantPrintInfo, AMissingOutputTypeReadsEmptyOnlyWhenDefaultsAreAsked)
{
    BrevantPrintInfo profile = Changed();
    VCClassPropertySession write(nullptr, false, false);
    write.GetRoot()->PutObject("BrevantPrintInfo", &profile);
    QString xml = QString::fromUtf8(VCPropertyXml::Write(*write.GetRoot()));
    const qsizetype before = xml.size();
    // The pattern stops at the next opening bracket, so it takes out this one element and leaves
    // its neighbours.
    xml.remove(QRegularExpression(QStringLiteral("<value key=\"OutputType\"[^<]*</value>")));
    // Makes sure something was really removed. If the writer's layout changed and the pattern no
    // longer matched, the stored PDF/X-3 would still be there and the cases below would not test a
    // missing value.
    ASSERT_LT(xml.size(), before);
    for (const bool defaults : {true, false}) {
        SCOPED_TRACE(defaults ? "defaults asked" : "no defaults");
        VCClassPropertySession read(nullptr, false, defaults);
        VCPropertyXml::Read(xml.toUtf8(), *read.GetRoot());
        // TakeObject creates the profile and hands it over through this pointer; the unique_ptr
        // below then owns it.
        IPropHandler* handler = nullptr;
        ASSERT_TRUE(read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(BrevantPrintInfo)));
        const std::unique_ptr<BrevantPrintInfo> taken(dynamic_cast<BrevantPrintInfo*>(handler));
        ASSERT_TRUE(taken);
        // Asked for defaults, a missing string is empty; otherwise the
        // profile keeps the one it had.
        EXPECT_EQ(taken->m_strOutputType.ToQString(), defaults ? QString() : QStringLiteral("PDF"));
        // The profile name is still in the XML and is read in both modes, which shows that the
        // switch affects just the missing value.
        EXPECT_EQ(taken->m_strProfileName, profile.m_strProfileName);
    }
}
