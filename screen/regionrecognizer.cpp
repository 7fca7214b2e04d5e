/*
 * Keeps one process-wide recogniser in an atomic shared pointer and supplies the default
 * recognizeEach, which reads the passes one after another through the virtual recognize.
 */
#include "regionrecognizer.h"

#include <atomic>

namespace {
std::atomic<std::shared_ptr<RegionRecognizer>> &slot()
{
    static std::atomic<std::shared_ptr<RegionRecognizer>> s;
    return s;
}
} // namespace

QList<RegionRecognizer::Reading> RegionRecognizer::recognizeEach(const QImage &image, const QList<QStringList> &passes,
                                                                 bool correction)
{
    QList<Reading> readings;
    for (const QStringList &languages : passes)
        readings << recognize(image, languages, correction);
    return readings;
}

std::shared_ptr<RegionRecognizer> RegionRecognizer::installed()
{
    // The copy shares ownership, so a recogniser replaced meanwhile lives until its caller lets
    // go.
    return slot().load();
}

void RegionRecognizer::install(std::shared_ptr<RegionRecognizer> recognizer)
{
    slot().store(std::move(recognizer));
}
