#include "accessibletree.h"

#include "pixelwordkeeping.h"

namespace {

// A narrow label without accessibility: text that is only pixels, wrapped
// over two lines.
const QString kSentence = QStringLiteral("我在图书馆看书，回家的路上很安静。");
const QPoint kLabelAt(300, 300);
const int kLabelWidth = 300; // ten characters of 28 px a line

} // namespace

// A word kept from a sentence that wraps: the sentence stored with it is the
// whole sentence, both lines, in the script it was read in.
class OrlynWrappedLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aWordKeptFromAWrappedSentenceKeepsItWhole()
    {
        OrlynSession s;
        // A reader of simplified characters.
        QString missing;
        const AtspiSession::Window label = PixelWordKeeping::startWithLabel(
            s, {{QStringLiteral("zhScript"), 1}}, kSentence, kLabelAt, kLabelWidth, missing);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // 看 on the first line; the sentence goes on in the second.
        const int onRead = int(kSentence.indexOf(u'看'));
        const int secondLine = int(kSentence.indexOf(u'的'));
        QVERIFY2(label.chars.at(onRead).top() == label.chars.first().top()
                     && label.chars.at(secondLine).top() > label.chars.first().bottom() - 1,
                 "the label did not wrap where the test expects");
        const QString started = s.startProgram();
        QVERIFY2(started.isEmpty(), qPrintable(started));

        // Rest on 看 until the program has read 看书 from the pixels and
        // shows its bubble; then its star.
        QVERIFY2(PixelWordKeeping::restUntilShown(s, label.centreOf(onRead), QStringLiteral("看书")),
                 (s.log() + s.err + s.orlyn.readAllStandardError()
                  + AccessibleTree::describe(s.orlyn.processId(), 12).toUtf8())
                     .constData());
        QVERIFY2(s.log().contains("OCR-zh"), s.log().constData());
        const auto kept = PixelWordKeeping::keepShownWord(s, QStringLiteral("看书"));
        QVERIFY2(kept && kept->size() == 1, s.log().constData());
        const SavedWord &w = kept->first();
        // In the script it was read in, with its whole sentence.
        QCOMPARE(w.word, QStringLiteral("看书"));
        QCOMPARE(w.simp, QStringLiteral("看书"));
        QCOMPARE(w.context, kSentence);
    }
};

QTEST_GUILESS_MAIN(OrlynWrappedLineTest)
#include "tst_orlynwrappedline.moc"
