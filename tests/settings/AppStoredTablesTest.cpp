#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>
#include <vector>

#include "settings/AppFillTables.h"
#include "support/ScopedEnvironment.h"
#include "support/StoredGalleries.h"
#include "support/TempDir.h"

namespace {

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
    for (const StoredGallery& gallery : StoredGalleries()) {
        UserFolder folder;
        std::unique_ptr<FillTable> first = gallery.make();
        const int builtIn = first->GetCount();
        ASSERT_GT(builtIn, 0) << gallery.name;
        const QString file = StoredGallery::Store(*first).GetConfigFile().ToQString();
        EXPECT_TRUE(file.startsWith(folder.dir.Path())) << gallery.name << " " << file.toStdString();
        ASSERT_TRUE(QFileInfo(file).isFile()) << gallery.name << ": the built-in contents were not written";

        std::unique_ptr<FillTable> second = gallery.make();
        EXPECT_TRUE(second->HasSameEntries(*first)) << gallery.name;

        const std::unique_ptr<VorelGDI::CFill> added = gallery.added();
        ASSERT_EQ(first->Find(*added), -1) << gallery.name;
        first->Add(*added);
        ASSERT_TRUE(StoredGallery::Store(*first).SaveDefaultConfiguration()) << gallery.name;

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
    for (const StoredGallery& gallery : StoredGalleries()) {
        UserFolder folder;
        std::unique_ptr<FillTable> unused = gallery.make();
        const QString file = StoredGallery::Store(*unused).GetConfigFile().ToQString();
        EXPECT_FALSE(StoredGallery::Store(*unused).SaveDefaultConfiguration()) << gallery.name;
        EXPECT_FALSE(QFileInfo::exists(file)) << gallery.name;

        std::unique_ptr<FillTable> other = gallery.make();
        other->Add(*gallery.added());
        ASSERT_TRUE(StoredGallery::Store(*other).SaveDefaultConfiguration()) << gallery.name;
        const QByteArray written = ReadAll(file);
        EXPECT_FALSE(StoredGallery::Store(*unused).SaveDefaultConfiguration()) << gallery.name;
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
