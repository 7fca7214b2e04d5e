/*
 * Checks alerts shown as a modal message box: which index ask returns for a button or the Escape
 * key, and that title and text appear as plain characters. ask blocks in the box's own event loop
 * until the box is answered. A test therefore queues its answer with answerNextBox first and calls
 * ask afterwards; in the other order nothing would close the box.
 */
#include "messageboxalertsink.h"
#include "showntext.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Answers the next modal box from inside its event loop.
void answerNextBox(std::function<void(QMessageBox *)> answer)
{
    // A zero timer fires once an event loop turns, which is the box's loop inside ask. The answer
    // is captured by copy because this function has returned by then.
    QTimer::singleShot(0, [answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        answer(box);
    });
}

// Compares the whole label and returns null when no button has it, so the caller checks before
// clicking.
QAbstractButton *buttonLabelled(QMessageBox *box, const QString &label)
{
    for (QAbstractButton *b : box->buttons())
        if (b->text() == label)
            return b;
    return nullptr;
}

} // namespace

class MessageBoxAlertSinkTest : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("press"); // empty: the Escape key
        QTest::addColumn<int>("answer");
        QTest::addRow("default button") << QStringList{"Mettre à jour maintenant", "Plus tard"}
                                        << "Mettre à jour maintenant" << 0;
        QTest::addRow("second button") << QStringList{"Mettre à jour maintenant", "Plus tard"} << "Plus tard" << 1;
        // Escape answers with the last index, 1 of 0 and 1, which is the button that puts the
        // matter off.
        QTest::addRow("escape is the last button") << QStringList{"Mettre à jour maintenant", "Plus tard"} << ""
                                                   << 1;
        QTest::addRow("single OK when none given") << QStringList{} << "OK" << 0;
    }
    void answers()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QString, press);
        QString shownText;
        // Capturing the locals by reference works because the answer runs while ask, called
        // further down, is still blocking in this function.
        answerNextBox([&](QMessageBox *box) {
            shownText = box->informativeText();
            if (press.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            QAbstractButton *b = buttonLabelled(box, press);
            QVERIFY(b);
            b->click();
        });
        MessageBoxAlertSink sink;
        QTEST(sink.ask(QStringLiteral("Orlyn"), QStringLiteral("Bonjour"), buttons), "answer");
        QCOMPARE(shownText, QStringLiteral("Bonjour"));
    }

    // An alert's title and text may come from the product server: both show
    // as written.
    void textShownAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("a tag between words") << "a < b > c";
        QTest::addRow("a picture") << "<img src=x>";
    }
    void textShownAsWritten()
    {
        QFETCH(QString, text);
        QStringList shown;
        answerNextBox([&](QMessageBox *box) {
            // The labels are read while the box is open; the click after it ends ask.
            shown = ShownText::labels(box);
            box->buttons().first()->click();
        });
        MessageBoxAlertSink sink;
        // The empty list gives the box its single OK button, which is the one the queued answer
        // clicks.
        sink.ask(QStringLiteral("Titre ") + text, QStringLiteral("Texte ") + text, {});
        QVERIFY2(shown.contains(QStringLiteral("Titre ") + text), qPrintable(shown.join(u'|')));
        QVERIFY2(shown.contains(QStringLiteral("Texte ") + text), qPrintable(shown.join(u'|')));
    }
};

QTEST_MAIN(MessageBoxAlertSinkTest)
#include "tst_messageboxalertsink.moc"
