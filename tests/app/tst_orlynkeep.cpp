#include "builtdata.h"
#include "keepkey.h"
#include "orlynsession.h"
#include "refdate.h"
#include "savedword.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>
#include <QTest>

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// What a window manager does when a window comes to the front.
bool setActiveWindow(const QByteArray &display, xcb_window_t window)
{
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const QByteArray name = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
    const bool ok = atom && screen;
    if (ok) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, atom->atom, XCB_ATOM_WINDOW, 32, 1, &window);
        xcb_flush(c);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the change has reached the server
    }
    free(atom);
    xcb_disconnect(c);
    return ok;
}

// A browser's window that holds the keyboard focus but not the pointer: made
// on a connection the test keeps open, so the window lives until the end.
xcb_window_t makeBrowserWindow(xcb_connection_t *c)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const QByteArray cls("Navigator\0firefox-esr\0", 22);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, uint32_t(cls.size()),
                        cls.constData());
    xcb_flush(c);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return w;
}

using KeepKey::readAll;

// Rests once on the word at character `at` of the window's text until the
// log tells it was read as `read`, and its bubble shows.
void restToRead(OrlynSession &s, const QByteArray &read, int at)
{
    QVERIFY2(s.restOnce(s.text.centreOf(at), read, 60000), (s.log() + s.err).constData());
    QTRY_VERIFY_WITH_TIMEOUT(!s.windows().isEmpty(), 30000);
}

// The word at character `at` read as `read`, kept as `kept`, and the program
// ended; `whileShown` runs once the bubble shows, before the keep.
void readAndKeep(OrlynSession &s, const QByteArray &read, const QByteArray &kept, const QString &words, int at = 4,
                 const std::function<void()> &whileShown = {})
{
    restToRead(s, read, at);
    if (QTest::currentTestFailed())
        return;
    if (whileShown) {
        whileShown();
        if (QTest::currentTestFailed())
            return;
    }
    KeepKey::press(s, kept, words);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(s.stopProgram(), "the program did not end");
}

} // namespace

// Keeping a word read in another program's window, with the real program:
// the record holds the entry shown (reading, both written forms) and the
// program the word was read in, as its window names itself (WM_CLASS), even
// while another program's window has the keyboard focus.
class OrlynKeepTest : public QObject
{
    Q_OBJECT

private slots:
    void aKeptWordHoldsItsEntryAndItsProgram()
    {
        OrlynSession s;
        const QString missing = s.startDesktop(QPoint(40, 40), {QStringLiteral("我在图书馆看书。")},
                                               {{QStringLiteral("translationServer"),
                                                 QStringLiteral("http://127.0.0.1:1")}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString started = s.startProgram();
        QVERIFY2(started.isEmpty(), qPrintable(started));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");

        // Rest on 图: the program reads 图书馆 and shows its bubble.
        restToRead(s, "→ zh:图书馆", 2);
        if (QTest::currentTestFailed())
            return;

        // The desktop has no window manager: say which window is in front, as
        // one would: a browser clicked a moment before, not the text window
        // the word was read in.
        xcb_connection_t *browserConnection = xcb_connect(s.desktop.display().toUtf8().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(browserConnection));
        const auto closeBrowser = qScopeGuard([browserConnection] { xcb_disconnect(browserConnection); });
        const xcb_window_t browser = makeBrowserWindow(browserConnection);
        const QByteArray textWindow = s.run(QStringLiteral("xdotool"),
                                            {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("Texte")})
                                          .value_or(QByteArray())
                                          .split('\n')
                                          .value(0)
                                          .trimmed();
        QVERIFY(!textWindow.isEmpty());
        QVERIFY(setActiveWindow(s.desktop.display().toUtf8(), browser));
        const QByteArray wmClass = s.run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::fromLatin1(textWindow),
                                                                   QStringLiteral("WM_CLASS")})
                                       .value_or(QByteArray());
        // WM_CLASS(STRING) = "instance", "Class": the class names the program.
        const QList<QByteArray> classParts = wmClass.split('"');
        QVERIFY2(classParts.size() >= 4, wmClass.constData());
        const QString programClass = QString::fromUtf8(classParts.at(3));

        // The keep hot key.
        KeepKey::press(s, "图书馆", words);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(s.stopProgram(), "the program did not end");
        const auto kept = SavedWordFile::decode(readAll(words));
        QVERIFY2(kept && kept->size() == 1, (readAll(words) + s.log()).constData());
        const SavedWord &w = kept->first();
        QCOMPARE(w.word, QStringLiteral("图书馆"));
        QCOMPARE(w.lang, QStringLiteral("zh"));
        QCOMPARE(w.pinyin, QStringLiteral("tú shū guǎn"));
        QCOMPARE(w.simp, QStringLiteral("图书馆"));
        QCOMPARE(w.trad, QStringLiteral("圖書館"));
        QCOMPARE(w.app.value_or(QStringLiteral("(none)")), programClass);
        QVERIFY(w.place && !w.place->isEmpty());
    }

    // On the data the build makes, in the French and the Russian interface:
    // 水, read and kept with the keep hot key, is kept as the water its
    // bubble shows first, not as the surname the dictionary lists first; 长
    // in 我的头发很长。 as "long" (cháng), the reading its sentence puts
    // first, not the commoner zhǎng, 匹 in 一匹马 as the classifier for
    // horses, not "matching"; and 王, kept by an earlier version as
    // the surname, is mended once the dictionary is in, its review history
    // kept.
    void aChineseWordIsKeptAsItsBubbleShowsIt_data()
    {
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<QString>("definition"); // its start
        QTest::addRow("French interface, 水") << "fr" << "我每天喝水。" << 4 << "水" << "shuǐ" << "water; ";
        QTest::addRow("Russian interface, 水") << "ru" << "我每天喝水。" << 4 << "水" << "shuǐ" << "water; ";
        QTest::addRow("French interface, 长 in its sentence") << "fr" << "我的头发很长。" << 5 << "长" << "cháng"
                                                             << "long";
        // Counted, a classifier is kept with the sense it counts with.
        QTest::addRow("French interface, 匹 counting horses") << "fr" << "一匹马在跑。" << 1 << "匹" << "pǐ"
                                                             << "classifier for horses";
        QTest::addRow("Russian interface, 张 counting paper") << "ru" << "请给我一张纸。" << 4 << "张" << "zhāng"
                                                             << "classifier for flat objects";
    }
    void aChineseWordIsKeptAsItsBubbleShowsIt()
    {
        QFETCH(QString, interface);
        QFETCH(QString, line);
        QFETCH(int, at);
        QFETCH(QString, word);
        QFETCH(QString, pinyin);
        QFETCH(QString, definition);
        const QString data = BuiltData::folder();
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"));
        OrlynSession s;
        const QString missing = s.startDesktop(QPoint(40, 40), {line},
                                               {{QStringLiteral("translationServer"),
                                                 QStringLiteral("http://127.0.0.1:1")},
                                                {QStringLiteral("uiLang"), interface}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        SavedWord former;
        former.id = QUuid::createUuid();
        former.word = former.simp = former.trad = QStringLiteral("王");
        former.lang = QStringLiteral("zh");
        former.pinyin = QStringLiteral("Wáng");
        former.definition = QStringLiteral("surname Wang");
        former.context = QStringLiteral("王先生是我的老师。");
        former.date = 7.5e8;
        former.reviewStep = 2;
        QVERIFY(QDir().mkpath(QFileInfo(words).absolutePath()));
        {
            QFile f(words);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(SavedWordFile::encode({former}));
        }
        const QString started = s.startProgram({}, data);
        QVERIFY2(started.isEmpty(), qPrintable(started));

        readAndKeep(s, "→ zh:" + word.toUtf8(), "\"" + word.toUtf8() + "\"", words, at);
        if (QTest::currentTestFailed())
            return;
        const auto kept = SavedWordFile::decode(readAll(words));
        QVERIFY2(kept && kept->size() == 2, (readAll(words) + s.log()).constData());
        const auto find = [&kept](const QString &w) {
            return *std::find_if(kept->cbegin(), kept->cend(), [&w](const SavedWord &k) { return k.word == w; });
        };
        const SavedWord read = find(word);
        QCOMPARE(read.pinyin, pinyin);
        QVERIFY2(read.definition.startsWith(definition), qPrintable(read.definition));
        const SavedWord king = find(QStringLiteral("王"));
        QCOMPARE(king.pinyin, QStringLiteral("wáng"));
        QVERIFY2(king.definition.startsWith(QStringLiteral("king or monarch")), qPrintable(king.definition));
        QCOMPARE(king.id, former.id);
        QCOMPARE(king.reviewStep, former.reviewStep);
    }

    // A word kept, and while its bubble shows the pointer rests on another
    // word and the keep key comes at once: that key keeps the word shown,
    // not the one read next; the next word's bubble, gone again before its
    // 1.2 s as the pointer goes on, is neither kept nor written to the
    // journal of words looked at. The program logs that bubble's outcome
    // once its 1.2 s are over.
    void aWordReadNextAsTheKeepKeyComesIsNeitherKeptNorLogged()
    {
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"));
        OrlynSession s;
        const QString line = QStringLiteral("图书馆里有花，也有猫。");
        const QString missing = s.startDesktop(QPoint(40, 40), {line},
                                               {{QStringLiteral("translationServer"),
                                                 QStringLiteral("http://127.0.0.1:1")},
                                                {QStringLiteral("uiLang"), QStringLiteral("fr")}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString folder = s.desktop.home() + QStringLiteral("/.local/share/Orlyn");
        const QString words = folder + QStringLiteral("/mots.json");
        const QString journal = folder + QStringLiteral("/journal-mots.tsv");
        const QString started = s.startProgram({}, BuiltData::folder());
        QVERIFY2(started.isEmpty(), qPrintable(started));

        // 图书馆 kept, and looked at: its journal line comes while it shows.
        restToRead(s, "→ zh:图书馆", 1);
        if (QTest::currentTestFailed())
            return;
        KeepKey::press(s, "图书馆", words);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(QTest::qWaitFor([&] { return readAll(journal).contains("图书馆"); }, 30000),
                 s.log().right(1500).constData());

        // The rest on 花 and the keep key in one command: the key is heard
        // before that word is read.
        const qsizetype before = s.log().size();
        const int heard = int(s.log().count(": keepShown"));
        const QPoint flower = s.text.centreOf(int(line.indexOf(u'花'))).toPoint();
        QVERIFY(s.xdotool({QStringLiteral("mousemove"), QString::number(flower.x() - 1), QString::number(flower.y()),
                           QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                           QStringLiteral("0"), QStringLiteral("key"), QStringLiteral("ctrl+alt+f")}));
        QVERIFY2(QTest::qWaitFor([&] { return s.log().mid(before).contains("→ zh:花"); }, 60000),
                 s.log().mid(before).constData());
        // Gone on at once: the pointer leaves for a blank place.
        QVERIFY(s.moveTo(QPointF(1200, 700)));
        QVERIFY2(QTest::qWaitFor([&] { return s.log().count(": keepShown") > heard; }, 30000),
                 s.log().right(2000).constData());
        // The outcome of 花's bubble, logged after its read: noted or not.
        const auto afterFlower = [&] {
            const QByteArray part = s.log().mid(before);
            return part.mid(part.indexOf("→ zh:花"));
        };
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const QByteArray part = afterFlower();
                         return part.contains("bulle fermée avant 1,2 s") || part.contains("bulle vue 1,2 s");
                     },
                     30000),
                 afterFlower().constData());
        QVERIFY2(s.stopProgram(), "the program did not end");

        const QByteArray looked = readAll(journal);
        QVERIFY2(!looked.contains("花"), looked.constData());
        const auto kept = SavedWordFile::decode(readAll(words));
        QVERIFY2(kept && kept->size() == 1, readAll(words).constData());
        QCOMPARE(kept->first().word, QStringLiteral("图书馆"));
    }

    // "street", read and kept in the French interface, keeps its senses with
    // their part of speech as data: the definition holds no French label,
    // so that the Russian interface labels it in Russian.
    void aWordKeptInFrenchKeepsItsPartOfSpeechAsData()
    {
        const QString data = BuiltData::folder();
        REQUIRE_BUILT_DATA(QStringLiteral("en-ipa.tsv"));
        OrlynSession s;
        const QString missing = s.startDesktop(QPoint(40, 40), {QStringLiteral("The street is quiet.")},
                                               {{QStringLiteral("translationServer"),
                                                 QStringLiteral("http://127.0.0.1:1")},
                                                {QStringLiteral("uiLang"), QStringLiteral("fr")}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        const QString started = s.startProgram({}, data);
        QVERIFY2(started.isEmpty(), qPrintable(started));

        readAndKeep(s, "→ en:street", "\"street\"", words);
        if (QTest::currentTestFailed())
            return;
        const auto kept = SavedWordFile::decode(readAll(words));
        QVERIFY2(kept && kept->size() == 1, (readAll(words) + s.log()).constData());
        const SavedWord &street = kept->first();
        QVERIFY2(street.taggedSenses && !street.taggedSenses->isEmpty(), readAll(words).constData());
        QCOMPARE(street.taggedSenses->first().pos, std::optional<PartOfSpeech>(PartOfSpeech::Noun));
        QVERIFY2(!street.definition.startsWith(QStringLiteral("nom")), qPrintable(street.definition));
    }

    // With no translation server, in the French and the Russian interface,
    // an English, Russian, Japanese or Polish word's row in the interface
    // language shows the translation of the desktop's bilingual dictionary,
    // naming it; the word kept keeps that translation.
    void aWordsFrenchRowComesFromTheDictionaries_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("french"); // the translation in the interface language
        QTest::addColumn<QString>("source");
        QTest::addRow("English, French") << "fr" << "Go to school now." << 6 << "school" << "en" << u"école"_qs
                                         << "FreeDict eng-fra";
        QTest::addRow("Russian, French") << "fr" << u"Это книга."_qs << 4 << u"книга"_qs << "ru" << "livre"
                                         << "FreeDict fra-rus";
        QTest::addRow("Japanese, French") << "fr" << u"犬が好きです。"_qs << 0 << u"犬"_qs << "ja" << "chien"
                                          << "FreeDict jpn-fra";
        QTest::addRow("English, Russian") << "ru" << "The dog is here." << 4 << "dog" << "en" << u"собака"_qs
                                          << "FreeDict eng-rus";
        QTest::addRow("Polish, Russian") << "ru" << u"Mój pies śpi."_qs << 4 << "pies" << "pl" << u"собака"_qs
                                         << "FreeDict pol-rus";
    }
    void aWordsFrenchRowComesFromTheDictionaries()
    {
        QFETCH(QString, ui);
        QFETCH(QString, line);
        QFETCH(int, at);
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QString, french);
        QFETCH(QString, source);
        REQUIRE_BUILT_DATA(QStringLiteral("tr-en-fr.tsv"), QStringLiteral("tr-ru-fr.tsv"), QStringLiteral("tr-ja-fr.tsv"),
                           QStringLiteral("tr-en-ru.tsv"), QStringLiteral("tr-pl-ru.tsv"));
        OrlynSession s;
        QVariantMap preferences = OrlynSession::everyLanguageRead();
        preferences.insert(QStringLiteral("uiLang"), ui);
        const QString missing = s.startDesktop(QPoint(40, 40), {line}, preferences);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        const QString started = s.startProgram({}, BuiltData::folder());
        QVERIFY2(started.isEmpty(), qPrintable(started));

        readAndKeep(s, "→ " + lang.toUtf8() + ":" + word.toUtf8(), "\"" + word.toUtf8() + "\"", words, at, [&] {
            // The row shows the dictionary's translation, and where it comes
            // from. Each look takes a while: the limit is counted by the clock,
            // not in retries.
            const auto rowShown = [&](const QString &texts) { return texts.contains(french) && texts.contains(source); };
            QString shown = s.shownTexts();
            const QDeadlineTimer limit(30000);
            while (!rowShown(shown) && !limit.hasExpired()) {
                QTest::qWait(250);
                shown = s.shownTexts();
            }
            QVERIFY2(rowShown(shown), qPrintable(shown));
        });
        if (QTest::currentTestFailed())
            return;
        const auto kept = SavedWordFile::decode(readAll(words));
        QVERIFY2(kept && kept->size() == 1, (readAll(words) + s.log()).constData());
        QCOMPARE(kept->first().translations.value(ui), french);
    }

    // A Japanese loanword kept while the word lists ran its source into its
    // translations ("coffeekoffiecoffee"): the program reads it back with
    // the translation alone, and writes nothing for it.
    void aGluedLoanwordIsReadBackWhole()
    {
        REQUIRE_BUILT_DATA(QStringLiteral("ja-dict.tsv"), QStringLiteral("tr-ja-fr.tsv"));
        OrlynSession s;
        const QString line = QStringLiteral("毎朝コーヒーを飲みます。");
        const QString missing = s.startDesktop(QPoint(40, 40), {line}, OrlynSession::everyLanguageRead());
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        SavedWord kept;
        kept.id = QUuid::createUuid();
        kept.word = QStringLiteral("コーヒー");
        kept.lang = QStringLiteral("ja");
        kept.definition = QStringLiteral("coffeekoffiecoffee");
        kept.translations.insert(QStringLiteral("fr"), QStringLiteral("coffeekoffiecafé"));
        kept.context = line;
        kept.date = RefDate::fromDateTime(QDateTime::currentDateTimeUtc()) - 86400;
        QVERIFY(QDir().mkpath(QFileInfo(words).path()));
        {
            QFile f(words);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(SavedWordFile::encode({kept})) > 0);
        }
        const QByteArray written = readAll(words);
        const QString started = s.startProgram({}, BuiltData::folder());
        QVERIFY2(started.isEmpty(), qPrintable(started));
        QVERIFY2(QTest::qWaitFor([&] { return s.log().contains("mots : コーヒー lu sans la source de son emprunt : coffee\n"); },
                                 60000),
                 s.log().right(4000).constData());
        QCOMPARE(readAll(words), written);
    }

    // A noun that opens its sentence, read on the data the build makes and
    // kept with the keep hot key: kept in the dictionary's case, as the
    // bubble names it, not with the capital the sentence gave it.
    void aWordOpeningItsSentenceIsKeptInItsDictionaryCase_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("word"); // as kept
        QTest::addColumn<QString>("lang");
        QTest::addRow("Polish noun") << u"Kot śpi na kanapie."_qs << u"kot"_qs << "pl";
        QTest::addRow("Polish noun with a diacritic") << u"Książka leży na stole."_qs << u"książka"_qs << "pl";
        QTest::addRow("Russian noun") << u"Кошка спит на диване."_qs << u"кошка"_qs << "ru";
    }
    void aWordOpeningItsSentenceIsKeptInItsDictionaryCase()
    {
        QFETCH(QString, line);
        QFETCH(QString, word);
        QFETCH(QString, lang);
        REQUIRE_BUILT_DATA(QStringLiteral("pl-dict.tsv"), QStringLiteral("ru-dict.tsv"));
        OrlynSession s;
        QVariantMap preferences = OrlynSession::everyLanguageRead();
        preferences.insert(QStringLiteral("uiLang"), QStringLiteral("ru"));
        const QString missing = s.startDesktop(QPoint(40, 40), {line}, preferences);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        const QString started = s.startProgram({}, BuiltData::folder());
        QVERIFY2(started.isEmpty(), qPrintable(started));
        readAndKeep(s, "→ " + lang.toUtf8() + ":" + word.toUtf8(), "\"" + word.toUtf8() + "\"", words, 1);
        if (QTest::currentTestFailed())
            return;
        const auto kept = SavedWordFile::decode(readAll(words));
        QVERIFY2(kept && kept->size() == 1, (readAll(words) + s.log()).constData());
        QCOMPARE(kept->first().word, word);
        QCOMPARE(kept->first().lang, lang);
    }

    // A French word kept some days ago, due now, read again and pinned with
    // the keep hot key: the bubble's header shows its review status whole,
    // inside the bubble, in the French and the Russian interfaces.
    void theKeptWordsStatusShowsWhole_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("due"); // the status's end: the word is due now
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("keptWord");
        QTest::addColumn<QString>("lang");
        const QString french = QStringLiteral("Nous lisons à la bibliothèque municipale.");
        QTest::addRow("French word, French") << "fr" << u"à relire maintenant"_qs << french << u"bibliothèque"_qs
                                             << "fr";
        QTest::addRow("French word, Russian") << "ru" << u"повторить сейчас"_qs << french << u"bibliothèque"_qs
                                              << "fr";
    }
    void theKeptWordsStatusShowsWhole()
    {
        QFETCH(QString, ui);
        QFETCH(QString, due);
        QFETCH(QString, line);
        QFETCH(QString, keptWord);
        QFETCH(QString, lang);
        OrlynSession s;
        QVariantMap preferences = OrlynSession::everyLanguageRead();
        preferences.insert(QStringLiteral("uiLang"), ui);
        const QString missing = s.startDesktop(QPoint(40, 40), {line}, preferences);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        // This process runs no platform: the time is the system's.
        SavedWord kept;
        kept.id = QUuid::createUuid();
        kept.word = keptWord;
        kept.lang = lang;
        kept.definition = QStringLiteral("library");
        kept.context = line;
        kept.date = RefDate::fromDateTime(QDateTime::currentDateTimeUtc()) - 5 * 86400;
        QVERIFY(QDir().mkpath(QFileInfo(words).path()));
        {
            QFile f(words);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(SavedWordFile::encode({kept})) > 0);
        }
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        const QString started = s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(started.isEmpty(), qPrintable(started));
        const QPointF word = s.text.centreOf(int(line.indexOf(keptWord)) + 1);
        QVERIFY2(s.restOnce(word, (QStringLiteral("→ ") + lang + u':' + keptWord).toUtf8(), 60000),
                 (s.log() + s.err).constData());
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+f")}));
        // The status, named by its text, and the bubble that shows it.
        std::optional<OrlynSession::Place> status;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         for (const OrlynSession::Place &p : s.places())
                             if (p.name.endsWith(due) && p.frame.width() > 0)
                                 status = p;
                         return status.has_value();
                     },
                     30000),
                 qPrintable(s.shownTexts()));
        std::optional<QRect> bubble;
        for (const OrlynSession::Shown &w : s.windows())
            if (w.frame.contains(status->frame.center()))
                bubble = w.frame;
        QVERIFY2(bubble, qPrintable(s.describeWindows()));
        QVERIFY2(bubble->contains(status->frame),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6")
                                .arg(status->name)
                                .arg(status->frame.x())
                                .arg(status->frame.y())
                                .arg(status->frame.width())
                                .arg(status->frame.height())
                                .arg(s.describeWindows())));
        QVERIFY(s.stopProgram());
    }
};

QTEST_GUILESS_MAIN(OrlynKeepTest)
#include "tst_orlynkeep.moc"
