/*
 * Checks the program's translation tables against a JSON list of interface keys, and that list
 * against the texts found in the program's sources. The list sits in the middle: each table must
 * hold exactly its keys, every text asked for in the code must be listed, and every listed text
 * must still occur in the code. Adding or removing an interface text therefore means changing the
 * source, the list and the tables together. The source scanner is tested on short snippets of
 * code, and further tests cover sample translations, traditional writing and the sharing of one
 * table between threads.
 */
#include "interfacekeysinsource.h"
#include "loctable.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QThread>

namespace {

// Read once and returned by reference, so the separate begin() and end() calls below point into
// the same list. A file that can't be opened ends the run, but one that isn't a JSON array gives
// an empty list, and every key of the tables is then reported as unknown.
const QStringList &expectedKeys()
{
    static const QStringList keys = [] {
        QFile f(QStringLiteral(ORLYN_TEST_DATA "/interface-keys.json"));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read the interface key list");
        QStringList out;
        for (const QJsonValue &v : QJsonDocument::fromJson(f.readAll()).array())
            out << v.toString();
        return out;
    }();
    return keys;
}

// Placeholders by kind, whatever their position: "%1$d" counts as "%d".
QStringList placeholders(const QString &s)
{
    // The optional part skips a position such as "1$", and the group keeps the kind. "%%" is
    // matched as a whole, so "%%d" yields only "%" and not a number as well.
    static const QRegularExpression re(QStringLiteral("%(?:\\d+\\$)?([@d%])"));
    QStringList out;
    for (auto it = re.globalMatch(s); it.hasNext();)
        out << it.next().captured(1);
    // Sorting lets a translation change the order: "%@ : %d" and "%2$d %1$@" both give "@", "d".
    // Repeated kinds stay in the list, so a dropped placeholder is still noticed.
    out.sort();
    return out;
}

QString file(const QString &code)
{
    QString name = code;
    // Codes use a hyphen and file names an underscore: "zh-Hant" becomes
    // ":/translations/orlyn_zh_Hant.ts".
    name.replace(u'-', u'_');
    return QStringLiteral(":/translations/orlyn_") + name + QStringLiteral(".ts");
}

bool isHan(QChar c)
{
    // The basic block of Chinese characters. Full-width punctuation such as "：" (U+FF1A) lies
    // outside it.
    return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
}

} // namespace

// The class has no fields, so its slots pass nothing to each other; what they share is the key
// list above and the tables LocTable hands out.
class LocTableTest : public QObject
{
    Q_OBJECT

private slots:
    void integrity_data()
    {
        QTest::addColumn<QString>("code");
        // One row for each code LocTable knows, so a new language is checked without touching this
        // test.
        for (const QString &code : LocTable::codes())
            QTest::newRow(qPrintable(code)) << code;
    }
    void integrity()
    {
        QFETCH(QString, code);
        // A list of pairs, not a hash: a hash would merge two entries with the same key and hide
        // the duplicate.
        QList<QPair<QString, QString>> pairs;
        QVERIFY(LocTable::readTs(file(code), pairs));

        QSet<QString> seen;
        // Faults are gathered rather than failing at the first one, so a run names up to ten of
        // them at once.
        QStringList problems;
        for (const auto &[key, text] : std::as_const(pairs)) {
            if (seen.contains(key))
                problems << QStringLiteral("duplicate key: ") + key;
            seen.insert(key);
            if (text.trimmed().isEmpty())
                problems << QStringLiteral("empty text: ") + key;
            if (placeholders(key) != placeholders(text))
                problems << QStringLiteral("placeholders differ: ") + key + QStringLiteral(" -> ") + text;
            // French puts a blank before a colon, as in "Prochaine révision : %@". The other
            // languages don't, so a blank left here was carried over from the key.
            if (text.contains(QStringLiteral(" :")))
                problems << QStringLiteral("blank before a colon: ") + text;
            if (code.startsWith(u"zh")) {
                // Starts at 1 because each step looks at the character before. "复习:" is reported
                // and "复习：" is not; a half-width sign after a Latin letter or a digit is accepted.
                for (qsizetype i = 1; i < text.size(); ++i)
                    if (isHan(text.at(i - 1)) && QStringLiteral(":;,!?(").contains(text.at(i)))
                        problems << QStringLiteral("half-width punctuation after Chinese: ") + text;
            }
        }
        // The two differences below catch both directions: keys the table lacks, and keys it holds
        // that are not in the list.
        const QSet<QString> expected(expectedKeys().begin(), expectedKeys().end());
        for (const QString &k : expected - seen)
            problems << QStringLiteral("missing key: ") + k;
        for (const QString &k : seen - expected)
            problems << QStringLiteral("unknown key: ") + k;
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 10).join(u'\n')));
        // The checks above read the file directly. This one looks at the table the program uses,
        // which would be smaller if loading had dropped an entry. Every code from codes() must
        // have a table, since the pointer is used unchecked.
        QCOMPARE(LocTable::forCode(code)->size(), expected.size());
    }

    // Every text the code asks Loc::t for is listed, so that the tables'
    // check above covers it, whatever way the call is written.
    void everyKeyTheCodeAsksIsListed()
    {
        // Each asked text is mapped to a note that the failure message prints after it. The known
        // texts checked next matter because a scan that found nothing would leave no missing key,
        // and the test would pass without testing anything.
        const QHash<QString, QString> asked =
            InterfaceKeysInSource::keysUnder(QDir::cleanPath(QStringLiteral(ORLYN_TEST_DATA "/../..")));
        // The scan reads the program's sources: texts of each writing are there.
        for (const char *known : {"Prochaine révision : %@", "Hors ligne (serveur de traduction local)",
                                  "Dictionnaire chinois introuvable ou illisible : la lecture du chinois est désactivée."})
            QVERIFY2(asked.contains(QString::fromUtf8(known)), known);
        const QSet<QString> listed(expectedKeys().begin(), expectedKeys().end());
        QStringList missing;
        for (auto it = asked.cbegin(); it != asked.cend(); ++it)
            if (!listed.contains(it.key()))
                missing << it.key() + QStringLiteral("  (") + it.value() + u')';
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }

    // Every listed text is one the program still holds, asked or kept in a
    // table: a text whose code went away leaves the translations with it.
    void everyListedKeyIsHeld()
    {
        const QString root = QDir::cleanPath(QStringLiteral(ORLYN_TEST_DATA "/../.."));
        // Plain literals count as well as texts passed to Loc::t, because a label kept in a table
        // reaches Loc::t through a variable, where the scanner can't see its text.
        QSet<QString> held = InterfaceKeysInSource::literalsUnder(root);
        for (const QString &asked : InterfaceKeysInSource::keysUnder(root).keys())
            held.insert(asked);
        QStringList stale;
        // Where a key contains U+0004, only the part after the last one is looked for, since the
        // sources hold the text without that prefix. A key without the separator is compared
        // whole.
        for (const QString &key : expectedKeys())
            if (!held.contains(key.section(QChar(0x0004), -1)))
                stale << key;
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("no source holds: ") + stale.mid(0, 10).join(u'\n')));
    }

    void literalsInTheCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("texts");
        QTest::addRow("in a table") << "const char *titles[] = {\"Un\", \"Deux\"};" << QStringList{"Un", "Deux"};
        // Neighbouring literals with only blanks between them form one text, as they do for the
        // compiler; those separated by other code, as in the "apart" row, stay two.
        QTest::addRow("joined over lines") << "x(QStringLiteral(\"Un \"\n    \"deux\"));" << QStringList{"Un deux"};
        QTest::addRow("u literal") << "f(u\"Moi\"_s, u8\"Toi\");" << QStringList{"Moi", "Toi"};
        QTest::addRow("apart") << "f(\"a\") + g(\"b\")" << QStringList{"a", "b"};
        // The quote inside '"' must not open a string, or everything after it would be read inside
        // out.
        QTest::addRow("a quote character") << "QChar q('\"'); f(\"Après\");" << QStringList{"Après"};
        // Escapes are decoded, so the text found equals the one the program holds at run time and
        // can be compared with the list.
        QTest::addRow("escapes") << "f(\"Dis \\\"oui\\\"\\n\")" << QStringList{"Dis \"oui\"\n"};
        QTest::addRow("in comments") << "// \"Vieux\"\n/* \"Ancien\" */ x = 1;" << QStringList();
    }
    void literalsInTheCode()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, texts);
        QCOMPARE(InterfaceKeysInSource::literalsIn(code), texts);
    }

    void keysInTheCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("keys");
        QTest::addRow("one line") << "f(Loc::t(QStringLiteral(\"Envoyer\")));" << QStringList{"Envoyer"};
        QTest::addRow("over lines") << "showLater(Loc::t(\n        QStringLiteral(\"Texte long\")));"
                                    << QStringList{"Texte long"};
        QTest::addRow("formatted") << "Loc::tf(QStringLiteral(\"%d mots\"), {qint64(n)})" << QStringList{"%d mots"};
        QTest::addRow("joined literals") << "Loc::t(QStringLiteral(\"Un \"\n                       \"deux\"))"
                                         << QStringList{"Un deux"};
        QTest::addRow("plain literal") << "Loc::t(\"Simple\")" << QStringList{"Simple"};
        QTest::addRow("u literal") << "Loc::t(u\"Moi\"_s)" << QStringList{"Moi"};
        QTest::addRow("from UTF-8") << "Loc::t(QString::fromUtf8(\"Été\"))" << QStringList{"Été"};
        // Both outcomes of a condition can be shown, so both count as keys.
        QTest::addRow("either side of ?:")
            << "Loc::t(on ? QStringLiteral(\"activée\") : QStringLiteral(\"désactivée\"))"
            << QStringList{"activée", "désactivée"};
        // The second argument is the context, not a text to translate, and must not turn up as a
        // key.
        QTest::addRow("with a context") << "Loc::t(QStringLiteral(\"Annuler\"), QStringLiteral(\"EditMenu\"))"
                                        << QStringList{"Annuler"};
        // A local lambda that forwards to Loc::t makes its own calls count too. The name t alone
        // isn't enough: in the "another t" row, a plain function and a member function of that
        // name give nothing.
        QTest::addRow("through a lambda")
            << "const auto t = [](const char *text) { return Loc::t(QString::fromUtf8(text)); };\nrows << t(\"Rangée\");"
            << QStringList{"Rangée"};
        QTest::addRow("escapes") << "Loc::t(QStringLiteral(\"Dis \\\"oui\\\"\\nou non\"))"
                                 << QStringList{"Dis \"oui\"\nou non"};
        QTest::addRow("commas and brackets inside") << "Loc::t(QStringLiteral(\"a, b (c)\")) + x"
                                                    << QStringList{"a, b (c)"};
        // Besides the quote character, the digit separator in 1'500 must not be taken for the
        // start of a character literal, which would swallow the call after it.
        QTest::addRow("after quote characters")
            << "QChar q('\"'); int n = 1'500; Loc::t(QStringLiteral(\"Après\"))" << QStringList{"Après"};
        QTest::addRow("in comments") << "// Loc::t(QStringLiteral(\"Vieux\"))\n/* Loc::t(\"Ancien\") */ x = 1;"
                                     << QStringList();
        // A variable has no text to read here; everyListedKeyIsHeld covers such texts through
        // their literals.
        QTest::addRow("in a variable") << "Loc::t(info.label)" << QStringList();
        QTest::addRow("another t") << "QString t(const char *); x = t(\"pas une clé\"); y = a.t(\"non\");"
                                   << QStringList();
    }
    void keysInTheCode()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, keys);
        QCOMPARE(InterfaceKeysInSource::keysIn(code), keys);
    }

    void tellingRows_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("en") << "en" << QStringList{"Next review: %@", "in %d d", "See all (%d)", "installed"};
        QTest::newRow("zh-Hans") << "zh-Hans" << QStringList{"下次复习：%@", "%d 天后", "查看全部（%d）", "安装于"};
        QTest::newRow("zh-Hant") << "zh-Hant" << QStringList{"下次複習：%@", "%d 天後", "查看全部（%d）", "安裝於"};
        QTest::newRow("th") << "th" << QStringList{"ทบทวนครั้งต่อไป: %@", "อีก %d วัน", "ดูทั้งหมด (%d)", "ติดตั้งเมื่อ"};
        QTest::newRow("ru") << "ru"
                            << QStringList{"Следующее повторение: %@", "через %d дн.", "Показать все (%d)", "установлена"};
        QTest::newRow("pl") << "pl"
                            << QStringList{"Następna powtórka: %@", "za %d dni", "Pokaż wszystko (%d)", "zainstalowano"};
    }
    void tellingRows()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, texts);
        const LocTable::Table &t = *LocTable::forCode(code);
        const QStringList keys{"Prochaine révision : %@", "dans %d j", "Tout voir (%d)", "installée le"};
        // Keys and row texts are paired by position, so every row must list its four texts in the
        // order of keys. A key absent from the table gives an empty string and fails the
        // comparison.
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(t.value(keys.at(i)), texts.at(i));
    }

    // The traditional table is written in traditional characters of its own:
    // a character that exists only in simplified writing may appear in it only
    // where the French key itself quotes it.
    void traditionalIsNotSimplified()
    {
        // Simplified forms that traditional writing replaces with others, such as 为 or 这. This is
        // a selection, so a simplified character outside it goes unnoticed.
        const QString simplifiedOnly = QStringLiteral(
            "这们个时说为会发对设词语译复习开关显键单读写选择网络图书从现进还没间动页"
            "样点边种类换应该问题认识记忆练难简体汉义项释");
        const LocTable::Table &hant = LocTable::zhHant();
        const LocTable::Table &hans = LocTable::zhHans();
        QStringList problems;
        int differing = 0;
        for (auto it = hant.begin(); it != hant.end(); ++it) {
            for (QChar c : it.value())
                if (simplifiedOnly.contains(c) && !it.key().contains(c))
                    problems << QString(c) + QStringLiteral(" in ") + it.value();
            // A key absent from the simplified table gives an empty string here and so counts as
            // differing. More than half must differ: with 5 entries, at least 3.
            if (hans.value(it.key()) != it.value())
                ++differing;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 10).join(u'\n')));
        QCOMPARE(hant.value("Prochaine révision : %@"), QStringLiteral("下次複習：%@"));
        QCOMPARE(hans.value("Prochaine révision : %@"), QStringLiteral("下次复习：%@"));
        // Not a copy of the simplified table: most texts differ in script or wording.
        QVERIFY2(differing > hant.size() / 2, qPrintable(QString::number(differing)));
    }

    void builtOnceAcrossThreads()
    {
        const LocTable::Table *seen[4] = {};
        QList<QThread *> threads;
        // Each thread writes only its own element, so no lock is needed. The index is copied
        // because the loop variable changes, while the array is captured by reference and outlives
        // the threads, which are all waited for below.
        for (int i = 0; i < 4; ++i)
            threads << QThread::create([&seen, i] { seen[i] = &LocTable::ru(); });
        for (QThread *t : threads)
            t->start();
        for (QThread *t : threads) {
            // The wait must come before the delete, since a QThread may not be destroyed while
            // running. It also ensures that the pointer the thread wrote can be read afterwards.
            t->wait();
            delete t;
        }
        for (const LocTable::Table *t : seen)
            QCOMPARE(t, &LocTable::ru());
        // Equal addresses show that all threads got one table; the size shows that it is complete.
        QCOMPARE(LocTable::ru().size(), expectedKeys().size());
    }

    void onlyKnownCodesHaveTables()
    {
        // French has no table because its texts are the keys. Plain "zh" has none either, as a
        // table code must name the script. forCode returns null in both cases, so its result needs
        // checking when the code may be one of these.
        QVERIFY(!LocTable::forCode(QStringLiteral("fr")));
        QVERIFY(!LocTable::forCode(QStringLiteral("zh")));
        QCOMPARE(LocTable::forCode(QStringLiteral("zh-Hant")), &LocTable::zhHant());
    }
};

QTEST_GUILESS_MAIN(LocTableTest)
#include "tst_loctable.moc"
