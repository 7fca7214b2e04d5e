// The dictionaries' loaders on damaged copies of the built data: each keeps
// the good lines of a damaged file, so that everyday words still answer,
// and tells once which file is damaged; an empty file in a data folder
// gives way to the next folder's.

#include "cedict.h"
#include "damagedcopy.h"
#include "datafiles.h"
#include "wikidict.h"

#include <QtTest>

using DamagedCopy::Damage;
using DamagedCopy::Unanswered;

namespace {

// The path of `file` in `folder`, or where the data folders have it.
QString pathIn(const QString &folder, const QString &file)
{
    return folder.isEmpty() ? DataFiles::path(file) : folder + u'/' + file;
}

// The Chinese dictionary with its character table; `damaged` is the one of
// the two that may be damaged, the other one the built file.
Unanswered chineseDictionary(const QString &damaged, const QStringList &words)
{
    return [damaged, words](const QString &folder) {
        const auto fileOf = [&](const QString &name) {
            return name == damaged ? pathIn(folder, name) : BuiltData::path(name);
        };
        CEDict dict;
        dict.load(fileOf(QStringLiteral("cedict.txt")), fileOf(QStringLiteral("unihan.tsv")));
        return DamagedCopy::unanswered([&](const QString &w) { return !dict.lookup(w).isEmpty(); }, words);
    };
}

Unanswered wordList(const QString &name, const QStringList &words)
{
    return [name, words](const QString &folder) {
        WikiDict list(name, pathIn(folder, name + QStringLiteral(".tsv")));
        return DamagedCopy::unanswered([&](const QString &w) { return list.lookup(w).has_value(); }, words);
    };
}

const QStringList kFiles{QStringLiteral("cedict.txt"), QStringLiteral("unihan.tsv"), QStringLiteral("ru-dict.tsv"),
                         QStringLiteral("fr-dict.tsv"), QStringLiteral("pl-dict.tsv")};

Unanswered loaderOf(const QString &file)
{
    if (file == u"cedict.txt")
        return chineseDictionary(file, {QStringLiteral("你好"), QStringLiteral("学生"), QStringLiteral("朋友"),
                                        QStringLiteral("电脑"), QStringLiteral("谢谢"), QStringLiteral("吃饭")});
    // Characters the dictionary itself lacks come from the character table
    // alone.
    if (file == u"unihan.tsv")
        return chineseDictionary(file, {QStringLiteral("你好"), QStringLiteral("㐀"), QStringLiteral("㐁")});
    if (file == u"ru-dict.tsv")
        return wordList(QStringLiteral("ru-dict"), {QStringLiteral("книга"), QStringLiteral("дом"),
                                                    QStringLiteral("вода"), QStringLiteral("говорить"),
                                                    QStringLiteral("хороший")});
    if (file == u"fr-dict.tsv")
        return wordList(QStringLiteral("fr-dict"), {QStringLiteral("maison"), QStringLiteral("manger"),
                                                    QStringLiteral("livre"), QStringLiteral("petit"),
                                                    QStringLiteral("rouge")});
    return wordList(QStringLiteral("pl-dict"), {QStringLiteral("dom"), QStringLiteral("woda"),
                                                QStringLiteral("książka"), QStringLiteral("pies")});
}

} // namespace

class DamagedDataTest : public QObject
{
    Q_OBJECT

private slots:
    void goodLinesAnswerAndTheFileIsNamedOnce_data() { DamagedCopy::addRows(kFiles); }
    void goodLinesAnswerAndTheFileIsNamedOnce()
    {
        QFETCH(int, table);
        QFETCH(int, damage);
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"), QStringLiteral("unihan.tsv"));
        DamagedCopy::check(kFiles.at(table), Damage(damage), loaderOf(kFiles.at(table)));
    }
};

QTEST_GUILESS_MAIN(DamagedDataTest)
#include "tst_damageddata.moc"
