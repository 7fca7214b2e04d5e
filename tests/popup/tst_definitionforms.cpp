/*
 * Exercises the rules that turn a translation model and a dictionary entry's content into what the
 * definition area shows. One test picks the form, others the rows of the short list, the links
 * under it and a language's label. The first two build a fresh TranslationModel for each row, set
 * just the fields that the rule depends on and compare the result, so no state passes between
 * rows.
 */
#include "definitionforms.h"

#include <QTest>

using DefinitionForms::Form;
using DefinitionForms::Row;
// Form and lists of Row travel as test columns, which are stored in QVariant and need types known
// to Qt's meta-type system.
Q_DECLARE_METATYPE(DefinitionForms::Form)
Q_DECLARE_METATYPE(DefinitionForms::Row)

namespace {
// Numbers follow the order given, so a row that expects a reordered list expects new numbers too:
// "a firm" moved to the front becomes 1.
QList<Row> rows(const QStringList &texts)
{
    return DefinitionForms::numbered(texts);
}
}

class DefinitionFormsTest : public QObject
{
    Q_OBJECT

private slots:
    // The letters in the row names stand for the forms in order of preference: A Direct, B Short,
    // C Rich, D Senses, E Nothing. The flags showOriginal and showAll rule out the earlier forms,
    // and a form without content gives way to the next.
    void formChoice_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::addColumn<bool>("essentials");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<bool>("def");
        QTest::addColumn<bool>("showOriginal");
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<Form>("form");
        QTest::addRow("A direct first") << true << true << true << true << false << false << Form::Direct;
        // Asking for the original rules out Direct but not Short, which still wins over Rich while
        // there are essentials.
        QTest::addRow("A off: original asked") << true << true << true << true << true << false << Form::Short;
        QTest::addRow("B short list") << false << true << true << true << false << false << Form::Short;
        QTest::addRow("all asked: C rich") << true << true << true << true << false << true << Form::Rich;
        QTest::addRow("all asked, no rich: D") << false << true << false << true << false << true << Form::Senses;
        // showAll passes over the essentials although they are there; with neither rich text nor
        // parsed senses nothing is left to show.
        QTest::addRow("all asked, nothing: E") << false << true << false << false << false << true << Form::Nothing;
        QTest::addRow("no essentials: C") << false << false << true << false << false << false << Form::Rich;
        // A direct translation exists but the original is asked for, so the choice moves on past
        // the empty essentials and rich text to the parsed senses.
        QTest::addRow("original asked, only def: D") << true << false << false << true << true << false
                                                     << Form::Senses;
        QTest::addRow("nothing at all: E") << false << false << false << false << false << false << Form::Nothing;
    }
    void formChoice()
    {
        QFETCH(bool, direct);
        QFETCH(bool, essentials);
        QFETCH(bool, rich);
        QFETCH(bool, def);
        QFETCH(bool, showOriginal);
        QFETCH(bool, showAll);
        QFETCH(Form, form);
        auto m = TranslationModel::create();
        m->setDirect(direct ? QStringList{"maison"} : QStringList{});
        m->setShowOriginalDef(showOriginal);
        m->setShowAll(showAll);
        const DefinitionForms::Content c{essentials ? QStringList{"house"} : QStringList{}, rich, def};
        QCOMPARE(DefinitionForms::choose(c, *m), form);
    }

    void shortRows_data()
    {
        QTest::addColumn<QStringList>("essentials");
        QTest::addColumn<QStringList>("defTrans");
        QTest::addColumn<bool>("showOriginal");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QList<Row>>("expected");
        const QStringList three{"a house", "a home", "a firm"};
        QTest::addRow("dictionary order") << three << QStringList{} << false << QString() << QString()
                                          << rows(three);
        QTest::addRow("translated when all arrived")
            << three << QStringList{"maison", "foyer", "société"} << false << QString() << QString()
            << rows({"maison", "foyer", "société"});
        // Translations replace the essentials only when the counts agree. One for three here, or
        // four for three in the next row, leaves the whole list untranslated rather than mixing
        // languages.
        QTest::addRow("partial translation: untranslated") << three << QStringList{"maison"} << false << QString()
                                                           << QString() << rows(three);
        QTest::addRow("too many translations: untranslated")
            << three << QStringList{"1", "2", "3", "4"} << false << QString() << QString() << rows(three);
        QTest::addRow("original asked: untranslated") << three << QStringList{"maison", "foyer", "société"} << true
                                                      << QString() << QString() << rows(three);
        // The key "firm" picks out "a firm" as the sense meant in the sentence, so it moves to the
        // front; the other two keep their order behind it.
        QTest::addRow("sense in context first, numbered 1")
            << three << QStringList{} << false << "firm" << "la maison mère" << rows({"a firm", "a house", "a home"});
        // Same key as above, but a context of two characters is too short to reorder by.
        QTest::addRow("short sentence keeps the order")
            << three << QStringList{} << false << "firm" << "ab" << rows(three);
        QTest::addRow("single essential keeps the order")
            << QStringList{"a firm"} << QStringList{} << false << "firm" << "la maison mère" << rows({"a firm"});
    }
    void shortRows()
    {
        QFETCH(QStringList, essentials);
        QFETCH(QStringList, defTrans);
        QFETCH(bool, showOriginal);
        QFETCH(QString, key);
        QFETCH(QString, context);
        QFETCH(QList<Row>, expected);
        auto m = TranslationModel::create();
        m->setDefTrans(defTrans);
        m->setShowOriginalDef(showOriginal);
        m->context = context;
        // Rows without a key leave the model without items, so there is no sense to move to the
        // front.
        if (!key.isEmpty())
            m->setItems({{"en", "EN", key, {key}, {}, std::nullopt}});
        QCOMPARE(DefinitionForms::shortRows(*m, essentials), expected);
    }

    void links_data()
    {
        QTest::addColumn<bool>("essentials");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<bool>("def");
        QTest::addColumn<bool>("original");
        QTest::addColumn<bool>("shortVersion");
        // The original link needs any one of essentials, rich text or parsed senses; the link to
        // the short version depends on the essentials alone.
        QTest::addRow("no dictionary definition: no original link") << false << false << false << false << false;
        QTest::addRow("rich text without essentials: no short link") << false << true << false << true << false;
        QTest::addRow("essentials: both") << true << false << false << true << true;
        QTest::addRow("parsed only") << false << false << true << true << false;
    }
    void links()
    {
        QFETCH(bool, essentials);
        QFETCH(bool, rich);
        QFETCH(bool, def);
        QFETCH(bool, original);
        QFETCH(bool, shortVersion);
        const DefinitionForms::Content c{essentials ? QStringList{"x"} : QStringList{}, rich, def};
        QCOMPARE(DefinitionForms::showsOriginalLink(c), original);
        QCOMPARE(DefinitionForms::showsShortVersionLink(c), shortVersion);
    }

    void languageLabel_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::addRow("fr") << "fr" << "Français";
        QTest::addRow("ja") << "ja" << "Japonais";
        QTest::addRow("zh") << "zh" << "Chinois";
        // A code the table lacks comes back unchanged, so the label is not empty.
        QTest::addRow("outside the table") << "de" << "de";
    }
    void languageLabel()
    {
        QFETCH(QString, code);
        QFETCH(QString, label);
        QCOMPARE(DefinitionForms::languageLabelKey(code), label);
    }
};

QTEST_GUILESS_MAIN(DefinitionFormsTest)
#include "tst_definitionforms.moc"
