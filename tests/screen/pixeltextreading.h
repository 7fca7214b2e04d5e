#pragma once

// What the tests that read the pixel-text window with the real recogniser
// share: a dictionary holding the window's Chinese word and its characters,
// and the window itself.

#include "cedict.h"
#include "pixeltextwindow.h"

#include <QFile>
#include <QTemporaryDir>

struct PixelTextReading
{
    CEDict dict;
    QTemporaryDir dir;
    QProcess child;
    QHash<QString, QPointF> where; // the middle of each text on screen

    ~PixelTextReading() { stop(); }

    // Loads the dictionary and shows the window. Empty on success, else what
    // went wrong.
    QString start()
    {
        QFile d(dir.filePath("cedict.txt"));
        if (!d.open(QIODevice::WriteOnly))
            return QStringLiteral("the dictionary could not be written");
        d.write("圖書館 图书馆 [tu2 shu1 guan3] /library/\n圖 图 [tu2] /picture/\n書 书 [shu1] /book/\n"
                "館 馆 [guan3] /building/\n");
        d.close();
        dict.load(d.fileName(), dir.filePath("absent-unihan.tsv"));
        if (!dict.loaded())
            return QStringLiteral("the dictionary did not load");
        where = startPixelTextChild(child);
        if (!where.contains(QStringLiteral("maison")) || !where.contains(QString::fromUtf8("图书馆")))
            return QStringLiteral("the window of pixel text did not show");
        return {};
    }

    void stop()
    {
        if (child.state() == QProcess::NotRunning)
            return;
        child.kill();
        child.waitForFinished(5000);
    }
};
