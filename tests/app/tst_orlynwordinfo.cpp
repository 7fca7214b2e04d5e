#include "accessiblelooks.h"
#include "atspisession.h"
#include "builtdata.h"
#include "headlessdesktop.h"
#include "jsonuserdefaults.h"
#include "orlynsession.h"
#include "xdotoolsession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Waits until Accessibility reads `text` among what the program shows. Each
// read takes a second or more on a busy machine: the limit is real time, not
// a count of pauses between reads.
bool waitShown(const HeadlessDesktop &desktop, qint64 pid, const QString &text, int ms = 60000)
{
    const QDeadlineTimer limit(ms);
    while (!AccessibleLooks::texts(desktop.environment(), pid).contains(text)) {
        if (limit.hasExpired())
            return false;
        QTest::qWait(250);
    }
    return true;
}

// The centre of the showing button of that name (a push button, or for one
// that stays pressed a toggle button or check box), as Accessibility places it.
std::optional<QPoint> buttonCentre(const HeadlessDesktop &desktop, qint64 pid, const QString &name)
{
    for (const QString &role : {QStringLiteral("push button"), QStringLiteral("toggle button"), QStringLiteral("check box")}) {
        const QStringList f =
            QString::fromUtf8(AccessibleLooks::look(desktop.environment(), QStringLiteral("extents"), pid, {role, name}))
                .split(u' ', Qt::SkipEmptyParts);
        if (f.size() == 4)
            return QRect(f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt()).center();
    }
    return std::nullopt;
}

// A user's click on a button of the bubble: the pointer moved onto it, then a press.
bool clickButton(const HeadlessDesktop &desktop, qint64 pid, const QString &name)
{
    const std::optional<QPoint> at = buttonCentre(desktop, pid, name);
    return at && restAt(desktop, *at) && xdotool(desktop, {QStringLiteral("click"), QStringLiteral("1")});
}

// A user's click on a text of the bubble (a label: a tappable word).
bool clickLabel(const HeadlessDesktop &desktop, qint64 pid, const QString &name)
{
    const QStringList f = QString::fromUtf8(AccessibleLooks::look(desktop.environment(), QStringLiteral("extents"), pid,
                                                                  {QStringLiteral("label"), name}))
                              .split(u' ', Qt::SkipEmptyParts);
    if (f.size() != 4)
        return false;
    const QPoint at = QRect(f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt()).center();
    return restAt(desktop, at) && xdotool(desktop, {QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace

// What the bubble tells of a word besides its senses, in the real program
// under a French interface: its part of speech and the IPA of a Chinese
// reading and of an English word.
class OrlynWordInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void restingOnAWordShowsItsNatureAndIPA_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QStringList>("shown");
        // Buttons of the bubble clicked in turn, each with what it shows then.
        QTest::addColumn<QList<std::pair<QString, QStringList>>>("clicks");
        // A word of the bubble then clicked (none: ""), the log line of the
        // card it opens and what that card shows.
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QString>("cardLog");
        QTest::addColumn<QStringList>("cardShown");
        // Texts of the bubble that come in this order (its readings' senses).
        QTest::addColumn<QStringList>("order");
        QTest::addRow("Chinese noun")
            << QStringLiteral("我买了一本书。") << 5 << QStringLiteral("→ zh:书")
            << QStringList{QStringLiteral("nom · cl. 本"), QStringLiteral("/ʂu˥˥/")}
            << QList<std::pair<QString, QStringList>>{
                   {QStringLiteral("Mots avec 书"),
                    {QStringLiteral("Mots avec 书 · 3"), QStringLiteral("书店"), QStringLiteral("图书馆")}},
                   {QStringLiteral("nom · cl. 本"), {QStringLiteral("一本书"), QStringLiteral("yì běn shū")}}}
            << QStringLiteral("书") << QStringLiteral("mini card: 书 (zh, ")
            << QStringList{QStringLiteral("book ; letter")} << QStringList{};
        // The class of the tagged lexicon the build makes, though a gloss of
        // 水 names it a classifier ("classifier for washings of a garment").
        QTest::addRow("Chinese word of the class table")
            << QStringLiteral("我想喝水。") << 3 << QStringLiteral("→ zh:水") << QStringList{QStringLiteral("water")}
            << QList<std::pair<QString, QStringList>>{
                   {QStringLiteral("nom"), {QStringLiteral("Désigne une personne, un animal, une chose ou une idée.")}}}
            << QString() << QString() << QStringList{} << QStringList{};
        // The particle's reading first, though the dictionary lists the
        // colloquial "what?" (má) before it.
        QTest::addRow("Chinese particle")
            << QStringLiteral("你好吗？") << 2 << QStringLiteral("→ zh:吗")
            << QStringList{QStringLiteral("particule · question oui / non")}
            << QList<std::pair<QString, QStringList>>{} << QString() << QString() << QStringList{}
            << QStringList{QStringLiteral("yes-no"), QStringLiteral("what?")};
        // The commonest reading first, though the dictionary lists the rare
        // shuì "to persuade" before it.
        QTest::addRow("Chinese character of several readings")
            << QStringLiteral("他说中文。") << 1 << QStringLiteral("→ zh:说") << QStringList{QStringLiteral("to speak")}
            << QList<std::pair<QString, QStringList>>{} << QString() << QString() << QStringList{}
            << QStringList{QStringLiteral("shuō"), QStringLiteral("shuì")};
        QTest::addRow("English word") << QStringLiteral("I drink water.") << 10 << QStringLiteral("→ en:water")
                                      << QStringList{QStringLiteral("/ˈwɔtɚ/")}
                                      << QList<std::pair<QString, QStringList>>{} << QString() << QString()
                                      << QStringList{} << QStringList{};
    }

    void restingOnAWordShowsItsNatureAndIPA()
    {
        QFETCH(QString, line);
        QFETCH(int, index);
        QFETCH(QString, read);
        QFETCH(QStringList, shown);
        using Clicks = QList<std::pair<QString, QStringList>>;
        QFETCH(Clicks, clicks);
        QFETCH(QString, tapped);
        QFETCH(QString, cardLog);
        QFETCH(QStringList, cardShown);
        QFETCH(QStringList, order);
        HeadlessDesktop desktop;
        const QString missing = desktop.start(false);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // The session of an earlier row left its named connection behind.
        QDBusConnection::disconnectFromBus(QStringLiteral("atspi-session"));
        AtspiSession atspi;
        const QString noBus = atspi.start(desktop);
        QVERIFY2(noBus.isEmpty(), qPrintable(noBus));

        QVERIFY(QDir(desktop.home()).mkpath(QStringLiteral("Applications/Orlyn")));
        QVERIFY(QDir(desktop.home()).mkpath(QStringLiteral(".config/Orlyn")));
        {
            JsonUserDefaults defaults(desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                      [](const QString &) { return false; });
            defaults.setObject(QStringLiteral("debugLog"), true);
            defaults.setObject(QStringLiteral("uiLang"), QStringLiteral("fr"));
            defaults.setObject(QStringLiteral("frMode"), qint64(0));
            defaults.setObject(QStringLiteral("enMode"), qint64(0));
            // No translation server: the bubble's lines stop at the dictionaries.
            defaults.setObject(QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1"));
            defaults.flush();
        }
        const QString log = desktop.home() + QStringLiteral("/Applications/Orlyn/debug.log");

        const AtspiSession::Window text = atspi.openGtkWindow(QPoint(40, 40), {line});
        QVERIFY2(text.process && text.chars.size() > index, "the text window did not show");

        QProcessEnvironment env = atspi.environment();
        // The small dictionary and lexicon of this test, the built data for
        // the rest (the Chinese word classes among them).
        env.insert(QStringLiteral("ORLYN_DATA_DIR"), QStringLiteral(ORLYN_TEST_DATA "/wordinfo/app"));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        QProcess orlyn;
        orlyn.setProcessEnvironment(env);
        orlyn.start(QStringLiteral(ORLYN_PROGRAM), {});
        QVERIFY2(orlyn.waitForStarted(10000), qPrintable(orlyn.errorString()));
        QByteArray err;
        const QDeadlineTimer started(HeadlessDesktop::kStartLimitMs);
        while (!err.contains("Orlyn: started") && orlyn.state() == QProcess::Running && !started.hasExpired()) {
            orlyn.waitForReadyRead(1000);
            err += orlyn.readAllStandardError();
        }
        QVERIFY2(err.contains("Orlyn: started"), err.constData());

        const bool readThere = OrlynSession::restOnce(desktop, log, text.centreOf(index), read.toUtf8(), 60000);
        err += orlyn.readAllStandardError();
        QVERIFY2(readThere, (readAll(log) + err).constData());
        for (const QString &t : std::as_const(shown))
            QVERIFY2(waitShown(desktop, orlyn.processId(), t),
                     qPrintable(t + QStringLiteral(" not in: ") + AccessibleLooks::texts(desktop.environment(), orlyn.processId())));
        if (!order.isEmpty()) {
            QVERIFY2(waitShown(desktop, orlyn.processId(), order.last()),
                     qPrintable(order.last() + QStringLiteral(" not in: ") + AccessibleLooks::texts(desktop.environment(), orlyn.processId())));
            const QString texts = AccessibleLooks::texts(desktop.environment(), orlyn.processId());
            qsizetype at = 0;
            for (const QString &t : std::as_const(order)) {
                at = texts.indexOf(t, at);
                QVERIFY2(at >= 0, qPrintable(order.join(QStringLiteral(", ")) + QStringLiteral(" not in this order: ")
                                             + texts));
            }
        }
        // What a user clicks next in the bubble; the popover under the badge
        // is read like the program's other windows.
        for (const auto &[button, texts] : std::as_const(clicks)) {
            QVERIFY2(clickButton(desktop, orlyn.processId(), button),
                     qPrintable(button + QStringLiteral(" not in: ") + AccessibleLooks::texts(desktop.environment(), orlyn.processId())));
            for (const QString &t : texts)
                QVERIFY2(waitShown(desktop, orlyn.processId(), t),
                         qPrintable(t + QStringLiteral(" not in: ") + AccessibleLooks::texts(desktop.environment(), orlyn.processId())));
        }
        if (tapped.isEmpty())
            return;
        // The word of the bubble's row, clicked: its mini card in place of
        // the small card, since the dictionary gives it definition lines. The
        // panel opened above may take the first click as it closes.
        QVERIFY(!AccessibleLooks::texts(desktop.environment(), orlyn.processId()).contains(cardShown.first()));
        const QDeadlineTimer tapLimit(60000);
        while (!readAll(log).contains(cardLog.toUtf8()) && !tapLimit.hasExpired()) {
            // On a busy machine a read of the bubble's Accessibility may
            // come back empty: the word is looked for again.
            if (!clickLabel(desktop, orlyn.processId(), tapped)) {
                QTest::qWait(500);
                continue;
            }
            const QDeadlineTimer opened(5000);
            while (!readAll(log).contains(cardLog.toUtf8()) && !opened.hasExpired())
                QTest::qWait(200);
        }
        QVERIFY2(readAll(log).contains(cardLog.toUtf8()),
                 qPrintable(QString::fromUtf8(readAll(log).right(3000)) + QStringLiteral("\nshown: ")
                            + AccessibleLooks::texts(desktop.environment(), orlyn.processId())));
        QVERIFY(xdotool(desktop, {QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                                  QStringLiteral("0")}));
        for (const QString &t : std::as_const(cardShown))
            QVERIFY2(waitShown(desktop, orlyn.processId(), t),
                     qPrintable(t + QStringLiteral(" not in: ") + AccessibleLooks::texts(desktop.environment(), orlyn.processId())));
    }

    // Words read on the data the build makes. French: the badge of a noun
    // names its gender, that of a verb form its infinitive (the bubble's
    // entry is the infinitive's, the badge judges the form as written); a
    // noun after a preposition stays one.
    // Japanese: a form the word list also holds as a word (話せる) reads as
    // its verb, and the IPA follows the kana shown (私: わたし).
    void aWordOfTheBuiltDataShowsItsFormAndBadge_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("badge");
        // The pointer then glides along the line to the word's next
        // occurrence, read as `nextRead` and shown with `nextBadge` in place
        // of `badge` (no glide: "").
        QTest::addColumn<QString>("nextRead");
        QTest::addColumn<QString>("nextBadge");
        QTest::addRow("maison") << QStringLiteral("La maison est grande.") << QStringLiteral("maison")
                                << QStringLiteral("→ fr:") << QStringLiteral("nom · féminin") << QString() << QString();
        QTest::addRow("suis") << QStringLiteral("Je suis content.") << QStringLiteral("suis")
                              << QStringLiteral("→ fr:") << QStringLiteral("verbe · être") << QString() << QString();
        // After a preposition the noun, not a form of a verb of the same spelling.
        QTest::addRow("voiture") << QStringLiteral("Je vais à l'école en voiture.") << QStringLiteral("voiture")
                                 << QStringLiteral("→ fr:") << QStringLiteral("nom · féminin") << QString() << QString();
        QTest::addRow("話せる") << QStringLiteral("日本語が話せる人を探しています。") << QStringLiteral("話せる")
                                << QStringLiteral("→ ja:話す") << QStringLiteral("/hanasɯ/") << QString() << QString();
        QTest::addRow("私") << QStringLiteral("私は学生です。") << QStringLiteral("私")
                            << QStringLiteral("→ ja:私") << QStringLiteral("/wataɕi/") << QString() << QString();
        // The word a reader sees: 毎日 and 本, not 日本 "Japan".
        QTest::addRow("本 after 毎日") << QStringLiteral("毎日本を読みます。") << QStringLiteral("本")
                                       << QStringLiteral("→ ja:本 ·") << QStringLiteral("/hoɴ/") << QString()
                                       << QString();
        // What the sentence says of the word: the classifier it counts a
        // noun with, a class that is not the lexicon's first, the reading of
        // an English word's class, a French final consonant left silent.
        QTest::addRow("鱼 counted with 尾") << QStringLiteral("河里有两尾鱼。") << QStringLiteral("鱼")
                                            << QStringLiteral("→ zh:鱼") << QStringLiteral("nom · cl. 尾") << QString()
                                            << QString();
        QTest::addRow("生 between 是 and 的") << QStringLiteral("这块肉是生的。") << QStringLiteral("生")
                                              << QStringLiteral("→ zh:生") << QStringLiteral("adjectif") << QString()
                                              << QString();
        QTest::addRow("estimate, the verb") << QStringLiteral("We estimate the cost.") << QStringLiteral("estimate")
                                            << QStringLiteral("→ en:estimate") << QStringLiteral("/ˈɛstəˌmeɪt/")
                                            << QString() << QString();
        // An adjective stressed otherwise than its noun: each rest says the
        // stress of the class the word has where it stands.
        QTest::addRow("content, the adjective") << QStringLiteral("The cat looked content by the fire.")
                                                << QStringLiteral("content") << QStringLiteral("→ en:content")
                                                << QStringLiteral("/kənˈtɛnt/") << QString() << QString();
        QTest::addRow("an invalid ticket, then the invalid")
            << QStringLiteral("An invalid ticket went to the invalid in bed.") << QStringLiteral("invalid")
            << QStringLiteral("→ en:invalid") << QStringLiteral("/ˌɪnˈvæləd/") << QStringLiteral("→ en:invalid")
            << QStringLiteral("/ˈɪnvəlɪd/");
        QTest::addRow("porc") << QStringLiteral("Il mange du porc.") << QStringLiteral("porc")
                              << QStringLiteral("→ fr:porc") << QStringLiteral("/pɔʁ/") << QString() << QString();
        QTest::addRow("closed, joined to a verb") << QStringLiteral("The gate opened and closed again.")
                                                  << QStringLiteral("closed") << QStringLiteral("→ en:")
                                                  << QStringLiteral("verbe · close") << QString() << QString();
        // The same word twice in a line, a verb then a noun, a pronoun then
        // a determiner: each rest shows what the word is where it stands,
        // the verb with its infinitive's entry (porte's own is the noun's).
        QTest::addRow("porte, then la porte")
            << QStringLiteral("Il porte un sac, mais la porte est fermée.") << QStringLiteral("porte")
            << QStringLiteral("→ fr:porter ·") << QStringLiteral("verbe · porter") << QStringLiteral("→ fr:porte ·")
            << QStringLiteral("nom · féminin");
        QTest::addRow("leur, then leur livre")
            << QStringLiteral("Je leur donne leur livre.") << QStringLiteral("leur") << QStringLiteral("→ fr:leur ·")
            << QStringLiteral("pronom") << QStringLiteral("→ fr:leur ·") << QStringLiteral("déterminant · possessif");
    }

    void aWordOfTheBuiltDataShowsItsFormAndBadge()
    {
        QFETCH(QString, line);
        QFETCH(QString, word);
        QFETCH(QString, read);
        QFETCH(QString, badge);
        QFETCH(QString, nextRead);
        QFETCH(QString, nextBadge);
        const QString built = BuiltData::folder();
        REQUIRE_BUILT_DATA(QStringLiteral("fr-dict.tsv"));
        OrlynSession s;
        const QString missing = s.startDesktop(
            QPoint(40, 40), {line},
            {{QStringLiteral("uiLang"), QStringLiteral("fr")}, {QStringLiteral("frMode"), qint64(0)},
             {QStringLiteral("enMode"), qint64(0)}, {QStringLiteral("jaMode"), qint64(0)},
             {QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        const QString notStarted = s.startProgram({}, built);
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));

        const QPointF at = s.text.centreOf(int(line.indexOf(word)) + (word.size() > 1 ? 1 : 0));
        const QByteArray logged = read.toUtf8();
        const bool readThere = s.restOnce(at, logged, 60000);
        s.err += s.orlyn.readAllStandardError();
        QVERIFY2(readThere, (s.log() + s.err).constData());
        QVERIFY2(waitShown(s.desktop, s.orlyn.processId(), badge),
                 qPrintable(badge + QStringLiteral(" not in: ") + s.shownTexts()));

        if (!nextRead.isEmpty()) {
            // Along the line, as a reader's hand goes, to the word's next
            // occurrence: read again there, and its own badge in the bubble.
            const qsizetype readSoFar = s.log().size();
            const qsizetype next = line.indexOf(word, line.indexOf(word) + word.size());
            QVERIFY(next > 0);
            const QPointF nextAt = s.text.centreOf(int(next) + (word.size() > 1 ? 1 : 0));
            QVERIFY(s.glide(at, nextAt));
            const QByteArray nextLogged = nextRead.toUtf8();
            // The glide ends there, and the pointer rests: one read.
            const auto readThere = [&] { return s.log().mid(readSoFar).contains(nextLogged); };
            QVERIFY2(QTest::qWaitFor(readThere, 60000), (s.log().mid(readSoFar) + s.err).constData());
            QVERIFY2(waitShown(s.desktop, s.orlyn.processId(), nextBadge),
                     qPrintable(nextBadge + QStringLiteral(" not in: ") + s.shownTexts()));
            // The first word's badge is gone with its bubble: no line of
            // what the program shows begins with it.
            const QStringList shownLines = s.shownTexts().split(u'\n');
            QVERIFY2(std::none_of(shownLines.cbegin(), shownLines.cend(),
                                  [&](const QString &l) { return l.startsWith(badge); }),
                     qPrintable(shownLines.join(u'\n')));
        }
        QVERIFY(s.stopProgram());
    }

    // A French order opening its line: the bubble calls the form a verb and
    // its first sense is the verb's (« Ferme la fenêtre »: close, not the
    // adjective's firm; « Marche plus lentement »: walk, not the noun's
    // stair); the same form after a determiner is the noun, with its sense.
    void aFrenchOrderShowsItsVerb_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("gloss"); // in the first sense line
        QTest::addRow("Ferme la fenêtre") << QStringLiteral("Ferme la fenêtre, s'il te plaît.") << QStringLiteral("Ferme")
                                          << QStringLiteral("verbe · fermer") << QStringLiteral("close");
        QTest::addRow("Marche plus lentement") << QStringLiteral("Marche plus lentement.") << QStringLiteral("Marche")
                                               << QStringLiteral("verbe · marcher") << QStringLiteral("walk");
        QTest::addRow("la marche, a noun") << QStringLiteral("La marche est haute.") << QStringLiteral("marche")
                                           << QStringLiteral("nom · féminin") << QStringLiteral("step");
    }

    void aFrenchOrderShowsItsVerb()
    {
        QFETCH(QString, line);
        QFETCH(QString, word);
        QFETCH(QString, badge);
        QFETCH(QString, gloss);
        const QString built = BuiltData::folder();
        REQUIRE_BUILT_DATA(QStringLiteral("fr-dict.tsv"));
        OrlynSession s;
        const QString missing = s.startDesktop(
            QPoint(40, 40), {line},
            {{QStringLiteral("uiLang"), QStringLiteral("fr")}, {QStringLiteral("frMode"), qint64(0)},
             {QStringLiteral("enMode"), qint64(2)},
             {QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        const QString notStarted = s.startProgram({}, built);
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));

        const QPointF at = s.text.centreOf(int(line.indexOf(word)) + 1);
        const QByteArray logged("→ fr:");
        const bool readThere = s.restOnce(at, logged, 60000);
        s.err += s.orlyn.readAllStandardError();
        QVERIFY2(readThere, (s.log() + s.err).constData());
        QVERIFY2(waitShown(s.desktop, s.orlyn.processId(), badge),
                 qPrintable(badge + QStringLiteral(" not in: ") + s.shownTexts()));
        // The first sense line the bubble shows.
        const auto firstSense = [&] {
            const QStringList lines = s.shownTexts().split(u'\n');
            const auto it = std::find_if(lines.cbegin(), lines.cend(),
                                         [](const QString &l) { return l.contains(QStringLiteral(" — ")); });
            return it == lines.cend() ? QString() : *it;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(!firstSense().isEmpty(), qPrintable(s.shownTexts()), 30000);
        QVERIFY2(firstSense().contains(gloss), qPrintable(s.shownTexts()));
        QVERIFY(s.stopProgram());
    }

    // Polish read on the data the build makes: a word that is both a
    // headword and an inflected form leads with the sense a reader means,
    // its dictionary form's where the list marks its own entry as rare
    // (wody: water, not the spa), its own where it is a word of its own
    // (obecnie: nowadays, not obecny's "present").
    void aPolishFormLeadsWithItsEverydaySense_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("later");
        QTest::addColumn<QString>("read"); // as the log names the word read
        QTest::addRow("wody alone") << QStringLiteral("wody") << QStringLiteral("wody")
                                    << QStringLiteral("→ woda · nom — water") << QStringLiteral("health resort")
                                    << QStringLiteral("wody");
        QTest::addRow("wody in a sentence") << QStringLiteral("Nie ma wody w kranie.") << QStringLiteral("wody")
                                            << QStringLiteral("→ woda · nom — water")
                                            << QStringLiteral("health resort") << QStringLiteral("wody");
        QTest::addRow("obecnie in a sentence")
            << QStringLiteral("Obecnie mieszkam w Krakowie.") << QStringLiteral("Obecnie")
            << QStringLiteral("adverbe — nowadays") << QStringLiteral("→ obecny") << QStringLiteral("obecnie");
        // Opening its sentence before its noun, with the sentence's verb
        // after: the adjective's entry, not the verb's past form.
        QTest::addRow("Dojrzała before its noun")
            << QStringLiteral("Dojrzała śliwka spadła z drzewa.") << QStringLiteral("Dojrzała")
            << QStringLiteral("adjectif") << QStringLiteral("ripe") << QStringLiteral("dojrzały");
    }

    void aPolishFormLeadsWithItsEverydaySense()
    {
        QFETCH(QString, line);
        QFETCH(QString, word);
        QFETCH(QString, first);
        QFETCH(QString, later);
        QFETCH(QString, read);
        const QString built = BuiltData::folder();
        REQUIRE_BUILT_DATA(QStringLiteral("pl-dict.tsv"));
        OrlynSession s;
        const QString missing = s.startDesktop(
            QPoint(40, 40), {line},
            {{QStringLiteral("uiLang"), QStringLiteral("fr")}, {QStringLiteral("plMode"), qint64(0)},
             {QStringLiteral("frMode"), qint64(2)}, {QStringLiteral("enMode"), qint64(2)},
             {QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // The bubble's text is read back through Accessibility.
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        const QString notStarted = s.startProgram({}, built);
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));

        const QPointF at = s.text.centreOf(int(line.indexOf(word)) + 1);
        const QByteArray logged = QStringLiteral("→ pl:%1").arg(read).toUtf8();
        const bool readThere = s.restOnce(at, logged, 60000);
        s.err += s.orlyn.readAllStandardError();
        QVERIFY2(readThere, (s.log() + s.err).constData());
        // The bubble's sense lines in their order: the first one is the
        // reader's sense, the other word's after it.
        const auto senseLines = [&] {
            QStringList out = s.shownTexts().split(u'\n');
            out.removeIf([](const QString &l) { return !l.contains(QStringLiteral(" — ")); });
            return out;
        };
        QStringList senses;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                senses = senseLines();
                return std::any_of(senses.cbegin(), senses.cend(), [&](const QString &l) { return l.contains(later); });
            }(),
            qPrintable(s.shownTexts()), 30000);
        QVERIFY2(senses.first().startsWith(first), qPrintable(senses.join(u'\n')));
        QVERIFY(s.stopProgram());
    }
};

QTEST_GUILESS_MAIN(OrlynWordInfoTest)
#include "tst_orlynwordinfo.moc"
