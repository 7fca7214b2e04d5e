#pragma once

// The data scripts/build-data.sh builds (data/generated), as the tests that
// check answers on it find it. The data step runs before the tests; a test
// that reads the built data and found none would prove nothing, so a missing
// file fails the test, never skips it: a failed data step cannot turn the
// suite green.
//
// Use: REQUIRE_BUILT_DATA("cedict.txt", "unihan.tsv") at the top of the test
// function (or initTestCase), then BuiltData::path(name) for the files.

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QtTest/QTest>

namespace BuiltData {

inline QString folder()
{
    return QStringLiteral(ORLYN_BUILT_DATA);
}

inline QString path(const QString &name)
{
    return QDir(folder()).filePath(name);
}

// The error text naming the built files (or folders) that are missing;
// empty when all are there.
inline QString missing(const QStringList &names)
{
    QStringList absent;
    for (const QString &name : names)
        if (!QFileInfo::exists(path(name)))
            absent << name;
    if (absent.isEmpty())
        return {};
    return QStringLiteral("the built data is missing (%1 in %2): run ./scripts/build-data.sh before the tests")
        .arg(absent.join(QStringLiteral(", ")), folder());
}

} // namespace BuiltData

#define REQUIRE_BUILT_DATA(...)                                                        \
    do {                                                                               \
        const QString builtDataMissing_ = BuiltData::missing(QStringList{__VA_ARGS__}); \
        if (!builtDataMissing_.isEmpty())                                              \
            QFAIL(qPrintable(builtDataMissing_));                                      \
    } while (false)
