#include "accessibletree.h"

#include "pixelwordkeeping.h"

namespace {

// A label without accessibility: simplified text that is only pixels, on
// one line.
const QString kLine = QStringLiteral("我们今天去北京大学。我在图书馆看书。");
const QPoint kLabelAt(200, 300);

} // namespace

// A new user has chosen no Chinese script: the settings guess traditional
// from the voice of Taiwan. Simplified text read from the pixels still gives
// its words in simplified characters, and a word kept from it is kept as
// drawn, with its sentence.
class OrlynNewReaderScriptTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aNewReaderKeepsTheScriptDrawn()
    {
        OrlynSession s;
        // The script and the voice as a new user has them.
        QString missing;
        const QVariantMap unset{{QStringLiteral("zhScript"), QVariant()}, {QStringLiteral("zhVoice"), QVariant()}};
        const AtspiSession::Window label = PixelWordKeeping::startWithLabel(s, unset, kLine, kLabelAt, 700, missing);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY2(label.chars.first().top() == label.chars.last().top(), "the label wrapped");
        // The dictionaries the build makes, which know 北京大学.
        const QString started = s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(started.isEmpty(), qPrintable(started));

        // On 图: 图书馆, not 回 nor 圖書館.
        QVERIFY2(PixelWordKeeping::restUntilShown(s, label.centreOf(int(kLine.indexOf(u'图'))),
                                                  QStringLiteral("图书馆")),
                 (s.log().right(900) + s.orlyn.readAllStandardError().right(300)).constData());
        // Away from the line and the bubble, it closes.
        QVERIFY(s.moveTo(QPointF(1000, 100)));
        QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                           QStringLiteral("0")}));
        QTRY_VERIFY_WITH_TIMEOUT(!PixelWordKeeping::star(s), 30000);
        // On 北: 北京大学, kept as drawn.
        QVERIFY2(PixelWordKeeping::restUntilShown(s, label.centreOf(int(kLine.indexOf(u'北'))),
                                                  QStringLiteral("北京大学")),
                 (s.log().right(900) + s.orlyn.readAllStandardError().right(300)).constData());
        const auto kept = PixelWordKeeping::keepShownWord(s, QStringLiteral("北京大学"));
        QVERIFY2(kept && kept->size() == 1, s.log().constData());
        const SavedWord &w = kept->first();
        QCOMPARE(w.word, QStringLiteral("北京大学"));
        QCOMPARE(w.simp, QStringLiteral("北京大学"));
        QCOMPARE(w.context, QStringLiteral("我们今天去北京大学。"));
        // No read of the line gave a traditional form, nor 回 for 图.
        for (const QByteArray &line : s.log().split('\n')) {
            const QString word = QString::fromUtf8(line.mid(line.indexOf("→ zh:"))).section(u' ', 1, 1);
            if (!line.contains("→ zh:"))
                continue;
            QVERIFY2(word != u"zh:回", line.constData());
            for (const QChar c : QStringLiteral("們學書館圖"))
                QVERIFY2(!word.contains(c), line.constData());
        }
    }
};

QTEST_GUILESS_MAIN(OrlynNewReaderScriptTest)
#include "tst_orlynnewreaderscript.moc"
