#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include "support/ChildStartsCopied.h"
#include "support/QtPoolThreadsUnchecked.h"

#if defined(TESSARY_TEST_WIDGETS)
#include <QApplication>
using TestApplication = QApplication;
#elif defined(TESSARY_TEST_GUI)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

void TessaryRegisterAllClasses();

namespace {

// The user folders a run writes into (settings, caches, data, state), so
// that no test reads or changes the real user's. ctest names a folder per
// entry (TESSARY_TEST_HOME), emptied here so that every run starts as a first
// one; run by hand with none set, a temporary folder removed at exit serves.
// Must run before anything asks Qt for a standard location.
std::unique_ptr<QTemporaryDir> UseOwnUserFolders()
{
    static constexpr const char* kFolders[][2] = {{"XDG_CONFIG_HOME", "config"},
                                                  {"XDG_CACHE_HOME", "cache"},
                                                  {"XDG_DATA_HOME", "data"},
                                                  {"XDG_STATE_HOME", "state"}};
    std::unique_ptr<QTemporaryDir> temporary;
    QString home = qEnvironmentVariable("TESSARY_TEST_HOME");
    if (home.isEmpty()) {
        if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
            return nullptr; // chosen by whoever runs the test
        temporary = std::make_unique<QTemporaryDir>();
        home = temporary->path();
    }
    for (const auto& [variable, name] : kFolders) {
        const QString folder = QDir(home).filePath(QString::fromLatin1(name));
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        qputenv(variable, QFile::encodeName(folder));
    }
    return temporary;
}

} // namespace

int main(int argc, char** argv)
{
    StartChildrenWithACopy();
    const auto userFolders = UseOwnUserFolders();
    // Qt keeps its own settings (the file dialogs' history) where the config
    // folder was at their first use; a test's folder standing in then would
    // be made again by every later dialog of the run, after it was removed.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    ::testing::InitGoogleTest(&argc, argv);
    // Painting text and images needs the GUI application (offscreen in tests).
    TestApplication app(argc, argv);
    LeaveQtPoolThreadsUnchecked();
    TessaryRegisterAllClasses();
    return RUN_ALL_TESTS();
}
