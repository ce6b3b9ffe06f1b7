#include <gtest/gtest.h>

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

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Painting text and images needs the GUI application (offscreen in tests).
    TestApplication app(argc, argv);
    TessaryRegisterAllClasses();
    return RUN_ALL_TESTS();
}
