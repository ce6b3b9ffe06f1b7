#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "model/IModelUIServices.h"
#include "model/ModelServices.h"
#include "platform/mfc/CString.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "web/export/HTMLExportTarget.h"

// Small helpers of the export tests; files are read and written with
// ReadAll and WriteAll.

// xmllint (libxml2-utils) reads the file as well-formed XML.
inline bool PassesXmllint(const QString& path)
{
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    return xmllint.waitForFinished(60000) && xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0 &&
           xmllint.readAllStandardError().isEmpty();
}

// A head or body target that keeps what reaches its sink, unwrapped.
class StringTarget : public HTMLExportTarget
{
public:
    StringTarget() : HTMLExportTarget(true) {}
    void WriteRaw(const char16_t* chars, int count) override { Text.append(reinterpret_cast<const QChar*>(chars), count); }
    QString Text;
};

// Stands for the desktop while it lives: records every address opened and
// every program started, and answers as told.
class RecordingDesktop : public IModelUIServices
{
public:
    RecordingDesktop() { ModelServices::SetUIServices(this); }
    ~RecordingDesktop() override { ModelServices::SetUIServices(nullptr); }
    void ShowAdjustingImageStatus() override {}
    bool IsToolBusy() override { return false; }
    bool OpenUrl(const CString& url, const std::function<void()>& /*whenItFails*/) override
    {
        Opened.push_back(url.ToQString());
        return Succeed;
    }
    bool StartProgram(const CString& program, const QStringList& arguments,
                      const std::function<void()>& /*whenItFails*/) override
    {
        Programs.push_back(program.ToQString());
        Arguments.push_back(arguments);
        return Succeed;
    }
    std::vector<QString> Opened;
    std::vector<QString> Programs;
    std::vector<QStringList> Arguments;
    bool Succeed = true;
};
