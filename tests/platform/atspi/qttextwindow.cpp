// A Qt window with a read-only text edit, for the accessibility tests.
// Usage: orlyn_test_qttextwindow X Y LINE...
// Once shown it prints one JSON line: its process id and, for every
// character, its index and its rectangle on screen.

#include <QApplication>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3)
        return 2;
    const QString text = args.mid(2).join(u'\n');

    QTextEdit edit;
    edit.setWindowFlag(Qt::FramelessWindowHint);
    edit.setReadOnly(true);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(22);
    edit.setFont(font);
    edit.setPlainText(text);
    edit.resize(700, 200);
    edit.move(args[0].toInt(), args[1].toInt());
    edit.show();

    QTimer::singleShot(200, &edit, [&] {
        QJsonArray chars;
        const QFontMetrics metrics(edit.font());
        QTextCursor cursor(edit.document());
        for (int i = 0; i < text.size(); ++i) {
            cursor.setPosition(i);
            const QRect caret = edit.cursorRect(cursor);
            const QPoint at = edit.viewport()->mapToGlobal(caret.topLeft());
            const int width = text[i] == u'\n' ? 0 : metrics.horizontalAdvance(text[i]);
            chars.append(QJsonArray{i, at.x(), at.y(), width, caret.height()});
        }
        const QJsonObject report{{QStringLiteral("pid"), qint64(QCoreApplication::applicationPid())},
                                 {QStringLiteral("chars"), chars}};
        std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
    });
    return app.exec();
}
