// The pronunciation lexicons and the Russian form tables on damaged copies
// of the built data: each keeps the good lines of a damaged file, so that
// everyday words still answer, and tells once which file is damaged; an
// empty file in a data folder gives way to the next folder's.

#include "damagedcopy.h"
#include "pronlexicon.h"
#include "russianmorphtagger.h"

#include <QtTest>

using DamagedCopy::Damage;
using DamagedCopy::Unanswered;

namespace {

Unanswered lexicon(const QString &name, const QStringList &words)
{
    return [name, words](const QString &folder) {
        PronLexicon lexicon(name, folder.isEmpty() ? QString() : folder + u'/' + name + QStringLiteral(".tsv"));
        return DamagedCopy::unanswered([&](const QString &w) { return lexicon.ipa(w).has_value(); }, words);
    };
}

const QStringList kRussianTables{QStringLiteral("ru-morph.tsv"), QStringLiteral("ru-morph-usual.tsv"),
                                 QStringLiteral("ru-morph-paradigms.tsv")};

// Russian words, each with the dictionary form it reads as; the tables not
// damaged are copied beside the damaged one.
Unanswered russianForms()
{
    return [](const QString &folder) {
        if (!folder.isEmpty())
            for (const QString &table : kRussianTables)
                if (!QFile::exists(folder + u'/' + table))
                    QFile::copy(BuiltData::path(table), folder + u'/' + table);
        const RussianMorphTagger tagger(nullptr, folder);
        const QStringList pairs{QStringLiteral("читала читать"), QStringLiteral("книги книга"),
                                QStringLiteral("говорил говорить"), QStringLiteral("городе город"),
                                QStringLiteral("новая новый"), QStringLiteral("окна окно")};
        return DamagedCopy::unanswered(
            [&](const QString &pair) {
                const QStringList both = pair.split(u' ');
                const std::optional<RussianMorphTagger::Reading> r = tagger.reading(both.at(0));
                return r && r->lemma == both.at(1);
            },
            pairs);
    };
}

const QStringList kFiles = QStringList{QStringLiteral("en-ipa.tsv"), QStringLiteral("fr-ipa.tsv")} + kRussianTables;

Unanswered loaderOf(const QString &file)
{
    if (file == u"en-ipa.tsv")
        return lexicon(QStringLiteral("en-ipa"), {QStringLiteral("house"), QStringLiteral("water"),
                                                  QStringLiteral("friend"), QStringLiteral("table"),
                                                  QStringLiteral("speak")});
    if (file == u"fr-ipa.tsv")
        return lexicon(QStringLiteral("fr-ipa"), {QStringLiteral("maison"), QStringLiteral("eau"),
                                                  QStringLiteral("ami"), QStringLiteral("table"),
                                                  QStringLiteral("manger")});
    return russianForms();
}

} // namespace

class DamagedTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void goodLinesAnswerAndTheFileIsNamedOnce_data() { DamagedCopy::addRows(kFiles); }
    void goodLinesAnswerAndTheFileIsNamedOnce()
    {
        QFETCH(int, table);
        QFETCH(int, damage);
        DamagedCopy::check(kFiles.at(table), Damage(damage), loaderOf(kFiles.at(table)));
    }
};

QTEST_GUILESS_MAIN(DamagedTablesTest)
#include "tst_damagedtables.moc"
