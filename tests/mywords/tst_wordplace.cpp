/*
 * Checks how a word's place is worked out from the name, id and title of the program in front, and
 * which emoji and label that place gets. The rows of from_data together fix an order of
 * precedence: a service named in the title, then a book reader, then a PDF, then a browser, and at
 * last the program's own name. icon() and label() start from the finished place and match it
 * exactly.
 */
#include "testplatform.h"
#include "wordplace.h"

#include <QTest>

// The place of a kept word from the program in front, and its emoji.
class WordPlaceTest : public QObject
{
    Q_OBJECT

private slots:
    // Installs the test platform once, before the first case runs.
    void initTestCase() { m_platform.install(); }

    void from_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("appId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("place");
        // The id is Chrome's and the name Firefox, yet neither matters, because a service found in
        // the title comes before the browser.
        QTest::addRow("browser on youtube") << "Firefox" << "com.google.chrome.beta" << "lesson 3 - youtube" << "YouTube";
        // With two services in one title, the order of the rules decides, not the order of the
        // words: netflix stands first here.
        QTest::addRow("netflix and youtube: youtube first") << "" << "" << "netflix youtube" << "YouTube";
        QTest::addRow("xiaohongshu traditional") << "" << "" << "看小紅書" << "Xiaohongshu";
        // A title ending in .pdf outranks the browser showing it.
        QTest::addRow("pdf in a browser") << "Chrome" << "com.google.chrome" << "report.pdf" << "PDF";
        QTest::addRow("chrome, longer id") << "Chrome" << "com.google.chrome.canary" << "news" << "Web";
        // A book reader outranks the .pdf title, the reverse of what happens with a browser.
        QTest::addRow("ibooks whatever the title") << "Books" << "com.apple.ibooks" << "chapter.pdf" << "Livre";
        // A service in the title still comes before the book reader.
        QTest::addRow("ibooks but a service in the title") << "" << "com.apple.ibooks" << "bilibili" << "Bilibili";
        QTest::addRow("named Livres") << "Livres" << "x" << "" << "Livre";
        // The name is matched in any case and is enough without an id.
        QTest::addRow("named BOOKS") << "BOOKS" << "" << "" << "Livre";
        QTest::addRow("Notes keeps its name") << "Notes" << "com.apple.notes" << "" << "Notes";
        QTest::addRow("line exact") << "LINE" << "jp.naver.line.mac" << "" << "LINE";
        QTest::addRow("line longer") << "LINE" << "jp.naver.line.mac.x" << "" << "LINE";
        QTest::addRow("messages lower case") << "Messages" << "com.apple.mobilesms" << "" << "Messages";
        QTest::addRow("messages capitals untouched") << "Messages" << "com.apple.MobileSMS" << "" << "Messages";
        // The id with capitals is not recognised, so the program's name is used; ids are expected
        // in lower case.
        QTest::addRow("sms capitals, other name") << "SMS" << "com.apple.MobileSMS" << "" << "SMS";
        QTest::addRow("telegram") << "Telegram" << "telegram-desktop" << "" << "Telegram";
        QTest::addRow("vlc") << "VLC" << "vlc" << "" << "Vidéo";
        // With nothing to go on, the place is a dash and not an empty text.
        QTest::addRow("all empty") << "" << "" << "" << "—";
        // This desktop's window classes.
        QTest::addRow("firefox") << "firefox" << "navigator" << "le monde" << "Web";
        // The id navigator does not name the browser, so the name has to, with its -esr ending.
        QTest::addRow("firefox esr") << "Firefox-esr" << "navigator" << "" << "Web";
        QTest::addRow("chromium") << "Chromium" << "chromium" << "" << "Web";
        QTest::addRow("google chrome") << "Google-chrome" << "google-chrome" << "" << "Web";
        QTest::addRow("firefox on youtube") << "firefox" << "navigator" << "cours - youtube — mozilla firefox"
                                            << "YouTube";
        QTest::addRow("evince") << "Evince" << "evince" << "grammaire" << "PDF";
        QTest::addRow("okular") << "okular" << "okular" << "" << "PDF";
        QTest::addRow("papers") << "Papers" << "org.gnome.papers" << "" << "PDF";
        // The title is enough for any program, here a text editor.
        QTest::addRow("a pdf title anywhere") << "Gedit" << "gedit" << "notes.pdf" << "PDF";
        QTest::addRow("calibre viewer") << "calibre" << "calibre-ebook-viewer" << "" << "Livre";
        QTest::addRow("foliate") << "Foliate" << "com.github.johnfactotum.foliate" << "" << "Livre";
        // No rule applies, so the name is returned as given, with its capital.
        QTest::addRow("a terminal keeps its name") << "Gnome-terminal" << "gnome-terminal-server" << "" << "Gnome-terminal";
    }
    void from()
    {
        QFETCH(QString, name);
        QFETCH(QString, appId);
        QFETCH(QString, title);
        QFETCH(QString, place);
        QCOMPARE(WordPlace::from(name, appId, title), place);
    }

    void icon_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("icon");
        QTest::addRow("YouTube") << "YouTube" << "▶️";
        QTest::addRow("Netflix") << "Netflix" << "🎬";
        QTest::addRow("Vidéo") << "Vidéo" << "📺";
        QTest::addRow("Livre") << "Livre" << "📖";
        QTest::addRow("PDF") << "PDF" << "📄";
        QTest::addRow("Web") << "Web" << "🌐";
        // Icons are looked up by exact spelling, so web gets the folder dividers that any unlisted
        // place gets.
        QTest::addRow("web lower case") << "web" << "🗂";
        QTest::addRow("Telegram") << "Telegram" << "💬";
        QTest::addRow("Xiaohongshu") << "Xiaohongshu" << "📕";
        QTest::addRow("Notes") << "Notes" << "🗂";
        QTest::addRow("dash") << "—" << "🗂";
        QTest::addRow("empty") << "" << "🗂";
    }
    void icon()
    {
        QFETCH(QString, place);
        QFETCH(QString, icon);
        QCOMPARE(WordPlace::icon(place), icon);
    }

    void label_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("label");
        QTest::addRow("Web") << "Web" << "🌐 Web";
        QTest::addRow("web untranslated") << "web" << "🗂 web";
        QTest::addRow("Telegram as stored") << "Telegram" << "💬 Telegram";
        // The icon and the space stay even when there is no place to write after them.
        QTest::addRow("empty place") << "" << "🗂 ";
    }
    void label()
    {
        QFETCH(QString, place);
        QFETCH(QString, label);
        QCOMPARE(WordPlace::label(place), label);
    }

    void theStoreUsesThem()
    {
        const WordPlaceRules rules;
        // The rules object must give the same answer as WordPlace::from does for Evince above.
        QCOMPARE(rules.from(QStringLiteral("Evince"), QStringLiteral("evince"), QString()), QStringLiteral("PDF"));
    }

private:
    TestPlatform m_platform;
};

QTEST_GUILESS_MAIN(WordPlaceTest)
#include "tst_wordplace.moc"
