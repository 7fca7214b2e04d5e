#pragma once

// Copies of the built data files (data/generated) damaged the ways a file
// gets damaged on a disk: a byte that is not UTF-8 in one line, the file's
// end cut in the middle of its last line (a copy that stopped), no bytes at
// all. The loaders' tests give them to the very loaders the program uses.

#include "builtdata.h"
#include "datadamage.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace DamagedCopy {

enum class Damage { NotUtf8, CutShort, Empty };

inline QString nameOf(Damage damage)
{
    switch (damage) {
    case Damage::NotUtf8: return QStringLiteral("a byte that is not UTF-8");
    case Damage::CutShort: return QStringLiteral("cut short");
    case Damage::Empty: return QStringLiteral("empty");
    }
    return {};
}

// The built file `name` written to `folder` with `damage`; false when it
// could not be. A line in the middle of the file loses its first byte to
// 0xFF; a file cut short loses the second half of its last line.
inline bool write(const QString &folder, const QString &name, Damage damage)
{
    QFile in(BuiltData::path(name));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = in.readAll();
    if (bytes.size() < 2 || !bytes.endsWith('\n'))
        return false;
    switch (damage) {
    case Damage::NotUtf8: {
        const qsizetype line = bytes.indexOf('\n', bytes.size() / 2) + 1;
        if (line <= 0 || line >= bytes.size())
            return false;
        bytes[line] = '\xFF';
        break;
    }
    case Damage::CutShort: {
        const qsizetype last = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
        bytes.truncate(last + (bytes.size() - 1 - last) / 2);
        break;
    }
    case Damage::Empty:
        bytes.clear();
        break;
    }
    QFile out(folder + u'/' + name);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

// The words of `words` that `answers` does not answer.
inline QStringList unanswered(const std::function<bool(const QString &)> &answers, const QStringList &words)
{
    QStringList out;
    for (const QString &w : words)
        if (!answers(w))
            out << w;
    return out;
}

// The words a loader does not answer, given the folder of its file (the
// others found beside it or in the data folders); an empty folder lets the
// loader find its files in the data folders.
using Unanswered = std::function<QStringList(const QString &folder)>;

// Adds a row for each table of `files` (its index, "table") and each damage.
inline void addRows(const QStringList &files)
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("damage");
    for (int i = 0; i < files.size(); ++i)
        for (const Damage d : {Damage::NotUtf8, Damage::CutShort, Damage::Empty})
            QTest::addRow("%s, %s", qPrintable(files.at(i)), qPrintable(nameOf(d))) << i << int(d);
}

// Every word answers from the built `file`, then from a copy of it with
// `damage`, and the damaged file is told of once, by its name. An empty
// file is met in the first data folder, before the built one.
inline void check(const QString &file, Damage damage, const Unanswered &unanswered)
{
    REQUIRE_BUILT_DATA(file);
    QCOMPARE(unanswered(BuiltData::folder()), QStringList());
    QTemporaryDir folder;
    QVERIFY(write(folder.path(), file, damage));
    DataDamage::clearForTesting();
    const bool empty = damage == Damage::Empty;
    if (empty)
        qputenv("ORLYN_DATA_DIR", folder.path().toLocal8Bit());
    const QStringList missed = unanswered(empty ? QString() : folder.path());
    // Loaded again: the file is told of once.
    unanswered(empty ? QString() : folder.path());
    qunsetenv("ORLYN_DATA_DIR");
    QCOMPARE(missed, QStringList());
    const QStringList reports = DataDamage::reports();
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().startsWith(file + QStringLiteral(" : ")), qPrintable(reports.first()));
}

} // namespace DamagedCopy
