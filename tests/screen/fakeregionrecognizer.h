#pragma once

// A recogniser that answers known readings, with a capture that can land
// late on a thread of its own.

#include "linemodels.h"
#include "regionrecognizer.h"
#include "snapshotof.h"

#include <QHash>
#include <QMutex>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

// The models a region reads for a reader of Chinese, French, English and of
// the other languages on here, as the program decides them.
inline QStringList regionModels(bool ja, bool ru, bool pl, bool th)
{
    QStringList on{QStringLiteral("zh"), QStringLiteral("fr"), QStringLiteral("en")};
    for (const auto &[language, read] : {std::pair{"ja", ja}, {"ru", ru}, {"pl", pl}, {"th", th}})
        if (read)
            on << QLatin1String(language);
    return LineModels::ofLanguagesRead(snapshotOf(on), QStringLiteral("zh-Hans"));
}

class FakeRegionRecognizer : public RegionRecognizer
{
public:
    ~FakeRegionRecognizer() override
    {
        for (std::thread &t : captures)
            t.join();
    }

    // Readings by their languages joined with "+".
    QHash<QString, Reading> readings;
    QList<RegionLine> answerLines;
    QList<RegionDisplay> screens{{QRectF(0, 0, 1280, 800), 1.0}};
    // What a capture gives and how long it takes.
    std::optional<QImage> captured = QImage(40, 20, QImage::Format_RGB32);
    std::function<std::optional<QImage>(const QRectF &)> grab;
    std::chrono::milliseconds captureDelay{0};

    QStringList askedLanguages;
    QStringList askedLines; // the languages of each band read, joined with "+"
    QList<QRectF> capturedRects;
    std::atomic<int> landed{0};

    Reading recognize(const QImage &, const QStringList &languages, bool) override
    {
        askedLanguages << languages.join(QLatin1Char('+'));
        return readings.value(languages.join(QLatin1Char('+')));
    }
    QList<RegionLine> lines(const QImage &, const QStringList &languages, const QRectF &) override
    {
        askedLines << languages.join(QLatin1Char('+'));
        return answerLines;
    }
    void capture(const QRectF &rect, double, std::function<void(std::optional<QImage>)> done) override
    {
        capturedRects << rect;
        std::optional<QImage> image = grab ? grab(rect) : captured;
        if (captureDelay.count() == 0) {
            done(image);
            ++landed;
            return;
        }
        captures.emplace_back([this, image, done = std::move(done), delay = captureDelay] {
            std::this_thread::sleep_for(delay);
            done(image);
            ++landed;
        });
    }
    QList<RegionDisplay> displays() override { return screens; }

private:
    std::vector<std::thread> captures;
};
