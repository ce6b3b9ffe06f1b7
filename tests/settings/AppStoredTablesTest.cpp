#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillConical.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/mfc/CPoint.h"
#include "settings/AppFillTables.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace {

VorelGDI::ColourIntPairs RgbStops(DWORD first, DWORD second)
{
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(1250, VorelGDI::CRGBColour(first, CString(), 0, 255));
    pairs.Add(3750, VorelGDI::CRGBColour(second, CString(), 0, 255));
    return pairs;
}

// Each stored gallery, made fresh as a new run makes it, and a fill the
// user could add to it that no built-in entry equals.
struct Gallery
{
    const char* name;
    std::function<std::unique_ptr<FillTable>()> make;
    std::function<std::unique_ptr<VorelGDI::CFill>()> added;
};

template <typename Table> std::unique_ptr<FillTable> Make()
{
    return std::make_unique<Table>();
}

std::vector<Gallery> Galleries()
{
    return {
        {"solid", Make<AppFillTableSolid>, [] { return std::make_unique<VorelGDI::CFillSolid>(DWORD(0x0A0B0C)); }},
        {"linear", Make<AppFillTableLinear>,
         [] {
             auto fill = std::make_unique<VorelGDI::CFillLinear>(RgbStops(0x0000FF, 0x00FF00));
             fill->SetControlPoints(CPoint(0, 0), CPoint(500, 1000));
             return fill;
         }},
        {"elliptical", Make<AppFillTableEllipse>,
         [] {
             auto fill = std::make_unique<VorelGDI::CFillEllipse>(RgbStops(0x00FFFF, 0xFF0000));
             fill->SetControls(CPoint(1, 2), CPoint(1001, 2), CPoint(1, 1002));
             return fill;
         }},
        {"conical", Make<AppFillTableConical>,
         [] {
             auto fill = std::make_unique<VorelGDI::CFillConical>(RgbStops(0x102030, 0x405060));
             fill->SetControls(CPoint(3, 4), CPoint(1003, 4));
             return fill;
         }},
        {"flat transparency", Make<AppTransTableSolid>,
         [] { return std::make_unique<VorelGDI::CTransparencyFlat>(BYTE(3)); }},
        {"gradient transparency", Make<AppTransTableGradient>,
         [] {
             VorelGDI::ColourIntPairs pairs;
             pairs.Add(1250, VorelGDI::CMonoColour(BYTE(255)));
             pairs.Add(3750, VorelGDI::CMonoColour(BYTE(255)));
             auto fill = std::make_unique<VorelGDI::CTransparencyLinear>(pairs);
             fill->SetControlPoints(CPoint(0, 0), CPoint(700, 300));
             return fill;
         }},
    };
}

VCConfigurableFile& Store(FillTable& table)
{
    return dynamic_cast<VCConfigurableFile&>(table);
}

// The user's folder of one test.
struct UserFolder
{
    TempDir dir;
    ScopedEnvironment config{"XDG_CONFIG_HOME", dir.Path().toUtf8()};
};

// A gallery is built on first use and written at once, so a second run
// shows the same (randomly drawn) entries; an entry the user adds is there
// in the next run, after the others.
TEST(AppStoredTables, WhatTheUserAddedIsThereInTheNextRun)
{
    for (const Gallery& gallery : Galleries()) {
        UserFolder folder;
        std::unique_ptr<FillTable> first = gallery.make();
        const int builtIn = first->GetCount();
        ASSERT_GT(builtIn, 0) << gallery.name;
        const QString file = Store(*first).GetConfigFile().ToQString();
        EXPECT_TRUE(file.startsWith(folder.dir.Path())) << gallery.name << " " << file.toStdString();
        ASSERT_TRUE(QFileInfo(file).isFile()) << gallery.name << ": the built-in contents were not written";

        std::unique_ptr<FillTable> second = gallery.make();
        EXPECT_TRUE(second->HasSameEntries(*first)) << gallery.name;

        const std::unique_ptr<VorelGDI::CFill> added = gallery.added();
        ASSERT_EQ(first->Find(*added), -1) << gallery.name;
        first->Add(*added);
        ASSERT_TRUE(Store(*first).SaveDefaultConfiguration()) << gallery.name;

        std::unique_ptr<FillTable> third = gallery.make();
        ASSERT_EQ(third->GetCount(), builtIn + 1) << gallery.name;
        EXPECT_EQ(third->Find(*added), builtIn) << gallery.name;
        EXPECT_TRUE(third->HasSameEntries(*first)) << gallery.name;
    }
}

// Saving a gallery nobody used in the run leaves the user's file alone,
// even when another run changed it meanwhile.
TEST(AppStoredTables, AnUnusedGalleryIsNotWrittenAtExit)
{
    for (const Gallery& gallery : Galleries()) {
        UserFolder folder;
        std::unique_ptr<FillTable> unused = gallery.make();
        const QString file = Store(*unused).GetConfigFile().ToQString();
        EXPECT_FALSE(Store(*unused).SaveDefaultConfiguration()) << gallery.name;
        EXPECT_FALSE(QFileInfo::exists(file)) << gallery.name;

        std::unique_ptr<FillTable> other = gallery.make();
        other->Add(*gallery.added());
        ASSERT_TRUE(Store(*other).SaveDefaultConfiguration()) << gallery.name;
        const QByteArray written = ReadAll(file);
        EXPECT_FALSE(Store(*unused).SaveDefaultConfiguration()) << gallery.name;
        EXPECT_EQ(ReadAll(file), written) << gallery.name;
    }
}

// A damaged file, or one of another gallery, gives the built-in contents,
// which replace it: the elliptical gallery never shows linear gradients.
TEST(AppStoredTables, AFileThatCannotBeReadGivesTheBuiltInContents)
{
    struct Case
    {
        const char* name;
        std::function<QByteArray(const QString& linearFile)> contents;
    };
    const std::vector<Case> cases = {
        {"empty", [](const QString&) { return QByteArray(); }},
        {"not a package", [](const QString&) { return QByteArray("fills\n"); }},
        {"cut short", [](const QString& linear) { return ReadAll(linear).left(40); }},
        {"another gallery's", [](const QString& linear) { return ReadAll(linear); }},
    };
    for (const Case& c : cases) {
        UserFolder folder;
        AppFillTableLinear linear;
        ASSERT_EQ(linear.GetCount(), 10);
        AppFillTableEllipse probe;
        const QString file = probe.GetConfigFile().ToQString();
        WriteAll(file, c.contents(linear.GetConfigFile().ToQString()));

        AppFillTableEllipse ellipse;
        ASSERT_EQ(ellipse.GetCount(), 10) << c.name;
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(ellipse.GetFill(i)->GetKind(), VorelGDI::CFill::Kind::Ellipse) << c.name << " " << i;
        AppFillTableEllipse again;
        EXPECT_TRUE(again.HasSameEntries(ellipse)) << c.name << ": the built-in contents did not replace the file";
    }
}

} // namespace
