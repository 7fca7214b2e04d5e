#include "hoverlookup.h"
#include "wrappedsentence.h"

#include <QTest>

// A sentence cut where its visual line wraps goes on in the lines below, as
// the readers hand them over: taken while the sentence runs on, up to a
// paragraph's end or a few lines.
class WrappedSentenceTest : public QObject
{
    Q_OBJECT

private slots:
    void theSentenceGoesOnBelow_data()
    {
        QTest::addColumn<QString>("line");        // the text read
        QTest::addColumn<int>("index");           // where the pointer is in it
        QTest::addColumn<QStringList>("below");   // the lines below; a null one is a paragraph's end
        QTest::addColumn<QString>("sentence");    // the sentence at the pointer
        QTest::addColumn<int>("asked");           // lines asked for
        const QString first = QStringLiteral("我在图书馆看书，");
        const QString second = QStringLiteral("回家的路上很安静。");
        QTest::addRow("two wrapped lines: the whole sentence")
            << first << 5 << QStringList{second, QStringLiteral("明天见。")} << first + second << 1;
        QTest::addRow("a line that ends its sentence takes nothing more")
            << QStringLiteral("我在图书馆看书。") << 5 << QStringList{second} << QStringLiteral("我在图书馆看书。") << 0;
        QTest::addRow("a sentence that ends further on the line takes nothing")
            << QStringLiteral("我在图书馆看书。回家") << 2 << QStringList{second} << QStringLiteral("我在图书馆看书。") << 0;
        QTest::addRow("the line's last sentence goes on")
            << QStringLiteral("我看书。我在图书馆") << 6 << QStringList{QStringLiteral("看书。")}
            << QStringLiteral("我在图书馆看书。") << 1;
        QTest::addRow("a paragraph gap stops")
            << first << 5 << QStringList{QString(), second} << QStringLiteral("我在图书馆看书，") << 1;
        QTest::addRow("a blank line stops")
            << first << 5 << QStringList{QStringLiteral("  "), second} << QStringLiteral("我在图书馆看书，") << 1;
        QTest::addRow("three lines")
            << QStringLiteral("我在") << 0 << QStringList{QStringLiteral("图书馆"), QStringLiteral("看书。"), second}
            << QStringLiteral("我在图书馆看书。") << 2;
        QTest::addRow("a few lines at most")
            << QStringLiteral("我") << 0
            << QStringList{QStringLiteral("在"), QStringLiteral("图"), QStringLiteral("书"), QStringLiteral("馆。")}
            << QStringLiteral("我在图书") << WrappedSentence::kMaxLines;
        QTest::addRow("words of a spaced script: one blank at the wrap")
            << QStringLiteral("Il pleut et") << 3 << QStringList{QStringLiteral("nous restons ici.")}
            << QStringLiteral("Il pleut et nous restons ici.") << 1;
        QTest::addRow("a browser's line ends with its blank")
            << QStringLiteral("Il pleut et ") << 3 << QStringList{QStringLiteral("nous restons ici. Fin")}
            << QStringLiteral("Il pleut et nous restons ici.") << 1;
        QTest::addRow("a hard line break ends the paragraph")
            << QStringLiteral("Titre\n") << 1 << QStringList{QStringLiteral("Il pleut.")} << QStringLiteral("Titre") << 0;
    }

    void theSentenceGoesOnBelow()
    {
        QFETCH(QString, line);
        QFETCH(int, index);
        QFETCH(QStringList, below);
        QFETCH(QString, sentence);
        QFETCH(int, asked);
        int next = 0;
        const QString text = WrappedSentence::continued(line, index, [&]() -> std::optional<QString> {
            if (next >= below.size())
                return std::nullopt;
            const QString l = below.at(next++);
            return l.isNull() ? std::nullopt : std::optional<QString>(l);
        });
        QCOMPARE(HoverLookup::sentenceRange(text, index), sentence);
        QCOMPARE(next, asked);
        // The read's own text comes first, unchanged: the pointer's index
        // still points at its character.
        QVERIFY(text.startsWith(line.trimmed()));
    }
};

QTEST_APPLESS_MAIN(WrappedSentenceTest)
#include "tst_wrappedsentence.moc"
