// Keeps and bumps words in a loop until it is killed. After each save that
// returned, it writes one line to its standard output: "K <word>" for a kept
// word, "B <word> <stars>" for a bump. Arguments: the file, a run tag.
#include "testplatform.h"
#include "wordstore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    TestPlatform platform;
    platform.install();
    WordStore store(QString::fromLocal8Bit(argv[1]));
    if (store.writesBlocked())
        return 3;
    const QString tag = QString::fromLocal8Bit(argv[2]);
    QString last;
    for (int i = 0;; ++i) {
        QByteArray ack;
        if (i % 3 == 2 && !last.isEmpty()) {
            const auto stars = store.bump(last, QStringLiteral("fr"));
            ack = "B " + last.toUtf8() + ' ' + QByteArray::number(stars.value_or(-1));
        } else {
            last = QStringLiteral("r%1-%2").arg(tag).arg(i);
            SavedWord w = SavedWord::make(last, QStringLiteral("fr"), QStringLiteral("sens"),
                                          QString(100, u'x'));
            store.add(w);
            ack = "K " + last.toUtf8();
        }
        if (store.lastSaveSucceeded()) {
            ack += '\n';
            std::fwrite(ack.constData(), 1, size_t(ack.size()), stdout);
            std::fflush(stdout);
        }
    }
}
