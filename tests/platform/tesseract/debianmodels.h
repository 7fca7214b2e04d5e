#pragma once

// The recognition models a test reads with, from Debian's packages
// (tesseract-ocr-<model>), which scripts/install-deps.sh installs with the
// data's packages. A test that needs one and found none would prove
// nothing, and its siblings that read through the program fail on the same
// lack: a missing model fails the test, naming its package, never skips it.
//
// Use: REQUIRE_MODELS("eng", "fra") at the top of the test function (or
// initTestCase).

#include "tesseractrecognizer.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QtTest/QTest>

namespace DebianModels {

inline QString folder()
{
    return QString::fromLatin1(TesseractRecognizer::kDebianModels);
}

// The error text naming the packages of the models that are missing; empty
// when all are there.
inline QString missing(const QStringList &models)
{
    QStringList packages;
    for (const QString &model : models)
        if (!QFileInfo::exists(folder() + QLatin1Char('/') + model + QStringLiteral(".traineddata")))
            packages << QStringLiteral("tesseract-ocr-") + QString(model).replace(u'_', u'-');
    if (packages.isEmpty())
        return {};
    return QStringLiteral("a recognition model is missing from %1: install %2 (./scripts/install-deps.sh data)")
        .arg(folder(), packages.join(QStringLiteral(", ")));
}

} // namespace DebianModels

#define REQUIRE_MODELS(...)                                                                \
    do {                                                                                   \
        const QString modelsMissing_ = DebianModels::missing(QStringList{__VA_ARGS__});    \
        if (!modelsMissing_.isEmpty())                                                     \
            QFAIL(qPrintable(modelsMissing_));                                             \
    } while (false)
