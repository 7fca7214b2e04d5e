/*
 * Checks the language SentenceDetect finds for a text from its characters, the line around it and
 * the options passed in. Some scripts settle the answer alone; Han characters, shared by Chinese
 * and Japanese, also need the line, the language modes or a preference.
 */
#include "sentencedetect.h"

#include <QTest>

// The language of a highlighted text, by its script first.
class SentenceDetectTest : public QObject
{
    Q_OBJECT

private slots:
    void language_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("jaMode");
        QTest::addColumn<int>("plMode");
        QTest::addColumn<QString>("lang");
        QTest::addRow("kana") << "雨が降る" << "" << 0 << 0 << "ja";
        QTest::addRow("kanji, kana in the line") << "天気" << "今日の天気は雨" << 0 << 0 << "ja";
        // Mode 2 switches Japanese off: the kana in the line no longer count, and the same word as
        // above becomes Chinese.
        QTest::addRow("kanji, Japanese off") << "天気" << "今日の天気は雨" << 2 << 0 << "zh-Hans";
        QTest::addRow("kanji alone") << "天气" << "" << 0 << 0 << "zh-Hans";
        QTest::addRow("Cyrillic") << "Он пил воду." << "" << 0 << 0 << "ru";
        QTest::addRow("Polish letter") << "Cześć, jak się masz? łódź" << "" << 0 << 0 << "pl";
        QTest::addRow("Polish off") << "łódź" << "" << 0 << 2 << "en";
        QTest::addRow("traditional only") << "下雨時說話" << "" << 0 << 0 << "zh-Hant";
        QTest::addRow("Thai") << "ฝนตก" << "" << 0 << 0 << "th";
        QTest::addRow("English") << "the cat is" << "" << 0 << 0 << "en";
    }
    void language()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        QFETCH(int, jaMode);
        QFETCH(int, plMode);
        QFETCH(QString, lang);
        SentenceDetect::Options o;
        o.jaMode = jaMode;
        o.plMode = plMode;
        // A stand-in for the dictionary's traditional-to-simplified table.
        o.toSimplified = [](const QString &t) {
            // Of the texts above only 下雨時說話 is changed, into 下雨时说话; the others come back as they
            // were.
            QString s = t;
            s.replace(QStringLiteral("時"), QStringLiteral("时")).replace(QStringLiteral("說話"), QStringLiteral("说话"));
            return s;
        };
        QCOMPARE(SentenceDetect::language(text, line, o), lang);
    }

    // The preference settles Han characters when there is no line to help, but it gives way once
    // Japanese is switched off.
    void preferredHan()
    {
        SentenceDetect::Options o;
        o.prefHan = QStringLiteral("ja");
        QCOMPARE(SentenceDetect::language(QStringLiteral("天気"), {}, o), QStringLiteral("ja"));
        o.jaMode = 2;
        QCOMPARE(SentenceDetect::language(QStringLiteral("天気"), {}, o), QStringLiteral("zh-Hans"));
    }
};

QTEST_GUILESS_MAIN(SentenceDetectTest)
#include "tst_sentencedetect.moc"
