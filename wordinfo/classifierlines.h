#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class CEDict;

// How to count a Chinese noun with its classifiers (一本书, yì běn shū), and
// example sentences of a classifier. Read the dictionary given; any thread.
namespace NatureInfo {

struct ClassifierLine
{
    QString phrase; // 一, the classifier and the noun
    QString pinyin; // tone-marked, parts separated by one blank
    QString note;   // what the classifier counts, or empty
    bool operator==(const ClassifierLine &) const = default;
};

// `detail` is "cl. " and the classifiers separated by "/"; any other detail
// gives no lines.
QList<ClassifierLine> classifierLines(const QString &detail, const QString &word, const CEDict &dict);

// A class's detail as the interface shows it: the mark of a classifier note
// ("cl. 本") in the interface language; any other detail as it is.
QString shownDetail(const QString &detail);

// One example sentence with its translations by language code.
struct ExampleRow
{
    QString sentence;
    QHash<QString, QString> known;
};
// The example store's rows holding one of `forms`, at most `limit`.
using ExampleRows = std::function<QList<ExampleRow>(const QStringList &forms, const QString &lang, int limit)>;

// The ten forms a classifier is looked for in: 一本, 两本, 兩本 …
QStringList classifierForms(const QString &classifier);
// Up to three (sentence, translation) pairs, those translated into the
// interface's language first, shorter first.
QList<std::pair<QString, QString>> examples(const QString &classifier, const ExampleRows &rows);

} // namespace NatureInfo
