/*
 * Builds presets with fixed values and writes them to disk in two forms, a compressed package of
 * XML and a binary archive. Since nothing in a preset is random, a test can build the same one
 * again and compare. A package can afterwards be damaged in one place, by taking its XML out,
 * changing one class name and writing the archive anew.
 */
#include "InstantEffectsFixture.h"

#include <gtest/gtest.h>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CFile.h"
#include "platform/raster/CColourFillEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "styles/CConfigurableSerializableProxy.h"
#include "styles/CInstantEffect.h"
#include "styles/CInstantEffectsTable.h"

namespace InstantFixture {

// The caller owns the preset.
CInstantEffect* MakePreset(const CString& name, double distance)
{
    auto* preset = new CInstantEffect;
    preset->SetName(name);
    auto* effects = new CLayerEffects;
    // The radii follow the distance, so presets differ in more than one effect: 2000 gives a
    // shadow radius of 1000 and a glow radius of 500.
    CShadowEffect shadow;
    shadow.SetAngleAndDistance(1.0, distance);
    shadow.SetRadius(distance / 2);
    effects->SetEffect(shadow);
    COuterGlowEffect glow;
    glow.SetRadius(distance / 4);
    effects->SetEffect(glow);
    effects->SetEffect(CColourFillEffect());
    preset->SetEffects(effects);
    Kernel::CPtr<VorelGDI::CLtBitmap> preview(new VorelGDI::CLtBitmap);
    EXPECT_TRUE(preview->Create(6, 4, 32, 1, 0));
    // The half-transparent colour lets a comparison of pictures notice a lost alpha channel.
    preview->GetImage().fill(QColor(10, 200, 30, 128));
    preview->SetTransparent(true);
    preset->SetPreview(preview.get());
    return preset;
}

std::unique_ptr<CInstantEffectsTable> MakeThreePresets()
{
    // The table takes over the presets; nothing else here frees them.
    auto table = std::make_unique<CInstantEffectsTable>();
    table->Add(MakePreset(u"Soft shadow", 2000));
    table->Add(MakePreset(u"Long shadow", 8000));
    table->Add(MakePreset(u"Glow", 16000));
    return table;
}

void WritePackage(const QString& path, CConfigurableSerializableProxy& proxy)
{
    VCCompressionArchive archive;
    ASSERT_EQ(archive.CreateArchive(path), VCCompressionArchive::kOk);
    VCClassPropertySession session;
    VCPropertyForkStore store(&session);
    // The fork's name becomes the file name "document.xml" inside the archive.
    store.GetFork(u"document")->PutObject(proxy.GetOutputRuntimeClassName(), &proxy);
    ASSERT_EQ(XMLSaveAllUsedForksToArchive(store, archive), 1);
    ASSERT_TRUE(archive.CloseArchive());
}

void WriteLegacy(const QString& path, CConfigurableSerializableProxy& proxy)
{
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    ar.WriteClass(proxy.GetRuntimeClass());
    proxy.Serialize(ar);
    // Closing writes out what the archive still buffers, so it must happen while the file is open.
    ar.Close();
}

void RetypePackageItem(const QString& path, int index, const QByteArray& className)
{
    QByteArray xml;
    {
        // The block ends the reading archive before the same path is created again.
        VCCompressionArchive archive;
        ASSERT_EQ(archive.OpenArchive(path), VCCompressionArchive::kOk);
        ASSERT_TRUE(archive.Extract(u"document.xml", xml));
    }
    const QByteArray attribute = "class=\"CInstantEffect\"";
    // Starting at -1 makes the first search begin at 0. For index 1 the first pass finds item 0
    // and the second, one character further on, finds item 1.
    qsizetype at = -1;
    for (int i = 0; i <= index; ++i) {
        at = xml.indexOf(attribute, at + 1);
        ASSERT_GE(at, 0);
    }
    xml.replace(at, attribute.size(), "class=\"" + className + "\"");
    VCCompressionArchive archive;
    ASSERT_EQ(archive.CreateArchive(path), VCCompressionArchive::kOk);
    ASSERT_EQ(archive.AddFile(u"document.xml", xml.constData(), xml.size()), VCCompressionArchive::kOk);
    ASSERT_TRUE(archive.CloseArchive());
}

} // namespace InstantFixture
