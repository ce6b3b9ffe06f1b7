#pragma once

#include <cstdio>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

// The desktop's library (GIO) reads the XDG folders once per process, so a
// case that sets its own folders runs as a child process of the test
// program: the same test again, seeing the environment as it stands when
// Run is called, with the case's name.
class FreshProcess
{
public:
    // Inside the child run of the current test.
    static bool IsChild() { return qEnvironmentVariableIsSet("TESSARY_FRESH_CASE"); }
    static QString Case() { return qEnvironmentVariable("TESSARY_FRESH_CASE"); }
    // A line handed to the parent.
    static void Report(const QString& line)
    {
        std::printf("fresh-report: %s\n", line.toUtf8().constData());
        std::fflush(stdout);
    }
    // The child's reports; a failure of the parent test when the child
    // failed or did not finish.
    static QStringList Run(const QString& caseName)
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TESSARY_FRESH_CASE"), caseName);
        // The child keeps the user folders it is given: with the run's own
        // folder named, the test main would put (and empty) that in their
        // place.
        environment.remove(QStringLiteral("TESSARY_TEST_HOME"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=%1.%2")
                         .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
        const bool finished = child.waitForFinished(120000);
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
            << "the child run of " << caseName.toStdString() << " failed:\n" << output.toStdString();
        QStringList reports;
        for (const QString& line : output.split(u'\n'))
            if (line.startsWith(QLatin1String("fresh-report: ")))
                reports << line.mid(14);
        return reports;
    }
};
