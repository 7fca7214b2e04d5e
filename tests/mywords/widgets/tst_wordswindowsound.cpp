/*
 * Answers a whole sound quiz in the real words window and measures, after each answer, whether the
 * result fits. The words, dictionary and platform are set up once and shared by the data rows,
 * which vary the window size and the sentence setting. For each question the test answers wrong,
 * lets the layout settle, saves a picture, collects what hidden() reports, then grades to reach
 * the next question. Findings are gathered over the series and checked at the end, so one run
 * lists each misfit.
 */
#include "cedict.h"
#include "quizsession.h"
#include "quizview.h"
#include "reviewpage.h"
#include "settings.h"
#include "testplatform.h"
#include "wordstore.h"
#include "wordswindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// Kept Chinese words met in a sentence and already right in « Le sens »,
// so that « Le son » asks them: words of two characters and single ones.
QList<SavedWord> keptWords()
{
    // Eight words of two characters and four of one, twelve in all, each with its English meaning.
    const QList<std::pair<const char *, const char *>> kept{
        {"图书", "books"},   {"看书", "to read"},   {"学生", "student"}, {"老师", "teacher"},
        {"朋友", "friend"},  {"电脑", "computer"},  {"飞机", "plane"},   {"火车", "train"},
        {"书", "book"},      {"看", "to look"},     {"学", "to learn"},  {"家", "home"}};
    QList<SavedWord> words;
    for (const auto &[word, meaning] : kept) {
        // The context sentence is built around the word, so it always contains it: 书 gives
        // 我们在图书馆看书。
        SavedWord w = SavedWord::make(QString::fromUtf8(word), QStringLiteral("zh"), QString::fromUtf8(meaning),
                                      QStringLiteral("我们在图书馆看") + QString::fromUtf8(word) + QStringLiteral("。"));
        w.meaningOK = 1;
        words << w;
    }
    return words;
}

// Names a widget in a failure message by class and object name, followed by the text if it is a
// label, since a label may have no object name to tell it by.
QString name(const QWidget *w)
{
    QString n = QString::fromLatin1(w->metaObject()->className()) + u'#' + w->objectName();
    if (const auto *l = qobject_cast<const QLabel *>(w))
        n += QStringLiteral(" \"") + l->text() + u'"';
    return n;
}

// What of the answered question the user cannot see without scrolling, or
// sees cut: a grade button outside what the quiz's scroll area shows, a
// label above or on them cut by the edge of that area (rows scrolled away
// whole are not), or whose text is wider or taller than its box.
QStringList hidden(QWidget *window, QScrollArea *area)
{
    // Problems are collected rather than failing at the first one; an empty list means that
    // everything fits.
    QStringList out;
    if (area->horizontalScrollBar()->isVisible())
        out << QStringLiteral("the quiz is wider than its window");
    // The viewport is mapped to window coordinates, as are the buttons and labels below, so the
    // rectangles can be compared directly whatever the scroll position.
    const QRect shown(area->viewport()->mapTo(window, QPoint(0, 0)), area->viewport()->size());
    if (!window->rect().contains(shown))
        out << QStringLiteral("the quiz reaches past the window");
    // The lowest edge of the grade buttons has to be known before the labels are looked at: it
    // decides which of them are below the answer and do not count.
    int gradesBottom = 0;
    for (int i = 0; i < 4; ++i) {
        auto *grade = area->findChild<QAbstractButton *>(QStringLiteral("grade%1").arg(i));
        if (!grade || !grade->isVisible()) {
            out << QStringLiteral("no grade button %1").arg(i);
            continue;
        }
        const QRect r(grade->mapTo(window, QPoint(0, 0)), grade->size());
        gradesBottom = std::max(gradesBottom, r.bottom());
        if (!shown.contains(r))
            out << QStringLiteral("grade button %1 at %2,%3 %4×%5 is not in the %6×%7 shown at %8,%9")
                       .arg(i).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                       .arg(shown.width()).arg(shown.height()).arg(shown.x()).arg(shown.y());
    }
    auto *verdict = area->findChild<QLabel *>(QStringLiteral("verdict"));
    // The verdict gets a check of its own because the loop below passes over labels scrolled away
    // whole, and this one may not be.
    if (!verdict || !shown.contains(QRect(verdict->mapTo(window, QPoint(0, 0)), verdict->size())))
        out << QStringLiteral("the verdict is not in view");
    for (QLabel *l : area->widget()->findChildren<QLabel *>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        const QRect r(l->mapTo(window, QPoint(0, 0)), l->size());
        // Passes over a label that starts below the grades, or that lies entirely above the
        // visible area. With the area starting at 60, a label ending at 50 is skipped, while one
        // from 55 to 75 goes on and is reported as cut.
        if (r.top() > gradesBottom || (r.bottom() < shown.top() && r.bottom() < gradesBottom))
            continue;
        if (!shown.contains(r))
            out << name(l) + QStringLiteral(" is cut by the edge of the quiz");
        // The text has only the contents rectangle to itself, without the frame and margins of the
        // label.
        const QRect box = l->contentsRect();
        const QFontMetrics fm(l->font());
        // Wrapped text adapts to the width, so only its height can be short: the height it needs
        // at its present width is compared with the one it has, with one pixel of tolerance.
        if (l->wordWrap()) {
            if (l->heightForWidth(l->width()) > l->height() + 1)
                out << name(l) + QStringLiteral(" is cut: %1 high in %2").arg(l->heightForWidth(l->width()))
                                     .arg(l->height());
            continue;
        }
        // Without wrapping, the widest line decides, so the text is split at its line breaks and
        // each line measured.
        int width = 0;
        for (const QString &line : l->text().split(u'\n'))
            width = std::max(width, fm.horizontalAdvance(line));
        if (width > box.width())
            out << name(l) + QStringLiteral(" is cut: %1 wide in %2").arg(width).arg(box.width());
        // One line more than there are line breaks: a text with one break needs twice the font
        // height.
        if (fm.height() * int(l->text().count(u'\n') + 1) > box.height() + 1)
            out << name(l) + QStringLiteral(" is cut: %1 high").arg(box.height());
    }
    return out;
}

} // namespace

// « Le son » in the words window at its first size and its smallest: once
// a question is answered, its grade buttons show without scrolling and no
// text above them is cut.
class WordsWindowSoundTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    void initTestCase()
    {
        m_platform.install();
        // The language is stored before the shared settings are first asked for here.
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        Settings::shared();
        // ORLYN_BUILT_DATA must be a string literal defined by the build, since it is joined to
        // the file names at compile time.
        CEDict::shared().load(QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt"),
                              QStringLiteral(ORLYN_BUILT_DATA "/unihan.tsv"));
        QVERIFY(CEDict::shared().loaded());
        for (const SavedWord &w : keptWords())
            WordStore::shared().add(w);
        WordsWindow::setServices(&WordStore::shared(), [](const QString &, const QString &) {});
    }

    void gradesShowAfterAnAnswer_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("sentence");
        // The two sizes come from the window's own limits, the small one 20 pixels above the
        // minimum each way. Each is tried with and without the sentence, which takes room above
        // the grades.
        const QSize first(WordsWindow::kMaxWidth, WordsWindow::kMaxHeight);
        const QSize smallest(WordsWindow::kMinWidth + 20, WordsWindow::kMinHeight + 20);
        QTest::addRow("first opening") << first << false;
        QTest::addRow("smallest") << smallest << false;
        QTest::addRow("first opening, with the sentence") << first << true;
        QTest::addRow("smallest, with the sentence") << smallest << true;
    }
    void gradesShowAfterAnAnswer()
    {
        QFETCH(QSize, size);
        QFETCH(bool, sentence);
        // Stored before the quiz is built, so that its questions are laid out with the right
        // setting.
        m_platform.defaults->setBool(QStringLiteral("quizSoundContext"), sentence);
        WordsWindow::open(false, true);
        WordsWindow *window = WordsWindow::instance();
        QVERIFY(window);
        window->resize(size);
        auto *page = window->findChild<ReviewPage *>();
        QVERIFY(page);
        // The window stays open between rows and may still be in mode 1. Going through 0 makes the
        // second call a real change of mode, which builds a fresh quiz.
        page->setMode(0);
        page->setMode(1);
        // The first question may come some time after the mode is set, and current() is null until
        // then.
        QTRY_VERIFY_WITH_TIMEOUT(page->quizView() && page->quizView()->session().current(), 20000);
        QuizSession &session = page->quizView()->session();
        auto *area = page->quizView()->findChild<QScrollArea *>(QStringLiteral("quizScroll"));
        QVERIFY(area);
        // The pictures stay in the build folder for review.
        const QString images = QCoreApplication::applicationDirPath() + QStringLiteral("/fit-images");
        QDir().mkpath(images);
        QStringList found;
        const int total = int(session.questions().size());
        // A short or empty series would let the loop below pass without having measured much.
        QVERIFY(total >= 5);
        // Every question of the series, answered wrong: the longest result.
        for (int i = 0; i < total && !session.atEnd(); ++i) {
            // A copy, because the session moves on when graded and the prompt is still needed for
            // the messages.
            const QuizQuestion q = *session.current();
            // Picks a choice that is certainly wrong: 1 when the right one is 0, otherwise 0.
            session.answer(q.correct == 0 ? 1 : 0);
            // Laying out one widget can post layout requests for others, so the events are flushed
            // three times before anything is measured.
            for (int k = 0; k < 3; ++k) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QCoreApplication::processEvents();
            }
            const QString label = QStringLiteral("sound-%1x%2-%3-q%4").arg(size.width()).arg(size.height())
                                      .arg(sentence ? "sentence" : "plain").arg(i);
            window->grab().save(images + u'/' + label + QStringLiteral(".png"));
            for (const QString &f : hidden(window, area))
                found << label + QStringLiteral(" (") + q.prompt + QStringLiteral("): ") + f;
            // Takes the grade the session itself proposes; grading is what leads to the next
            // question or to the end.
            session.grade(session.proposedPosition());
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }
};

QTEST_MAIN(WordsWindowSoundTest)
#include "tst_wordswindowsound.moc"
