#pragma once

// Pictures kept under tests/data/golden that drawing tests compare with.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cstdlib>

// Compares with the stored picture, channel by channel within a tolerance
// (antialiasing may differ by a step or two between machines). With
// TESSARY_UPDATE_GOLDEN=1 the picture is written instead.
inline void ExpectMatchesGolden(const QImage& image, const char* name)
{
    const char* data = std::getenv("TESSARY_TEST_DATA");
    ASSERT_NE(data, nullptr) << "TESSARY_TEST_DATA names the test data folder";
    const QString path =
        QDir(QString::fromUtf8(data)).filePath(QStringLiteral("golden/") + QString::fromUtf8(name));
    const char* update = std::getenv("TESSARY_UPDATE_GOLDEN");
    if (update && QByteArray(update) == "1") {
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) << path.toStdString();
        return;
    }
    QImage golden(path);
    ASSERT_FALSE(golden.isNull()) << "missing golden image " << path.toStdString();
    golden = golden.convertToFormat(QImage::Format_ARGB32);
    const QImage actual = image.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(golden.size(), actual.size());
    constexpr int kTolerance = 8;
    int worst = 0;
    int badPixels = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb g = golden.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(g)), std::abs(qGreen(a) - qGreen(g)),
                                    std::abs(qBlue(a) - qBlue(g)), std::abs(qAlpha(a) - qAlpha(g))});
            worst = std::max(worst, d);
            if (d > kTolerance)
                ++badPixels;
        }
    }
    EXPECT_EQ(badPixels, 0) << name << ": worst channel difference " << worst;
}

// How many pixels of two pictures of one size differ by more than the
// tolerance in a colour channel (for drawings that must agree in their
// shapes, not to the last antialiased pixel).
inline int CountDifferingPixels(const QImage& a, const QImage& b, int tolerance)
{
    int differing = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++differing;
        }
    return differing;
}
