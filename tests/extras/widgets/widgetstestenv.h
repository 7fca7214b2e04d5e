#pragma once

// The extras' view tests: the extras' test services with every address on
// a local server whose requests wait for the test's answers, a gazetteer
// from the small fixture, the tile cache in a folder of its own.

#include "extras/extrastestenv.h"
#include "extras/heldhttpclient.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

struct ExtrasWidgetsEnv
{
    static inline const QString kBase = QStringLiteral("http://127.0.0.1:9");
    std::shared_ptr<HeldHttpClient> http = std::make_shared<HeldHttpClient>();
    QTemporaryDir folder;
    ExtrasTestEnv env{http};

    ExtrasWidgetsEnv()
    {
        // Before the gazetteer or the tile cache is first used.
        QDir(folder.path()).mkpath(QStringLiteral("data"));
        QFile::copy(QStringLiteral(ORLYN_TEST_DATA "/extras/places.tsv"), folder.path() + QStringLiteral("/data/places.tsv"));
        QFile::copy(QStringLiteral(ORLYN_TEST_DATA "/extras/countries.tsv"),
                    folder.path() + QStringLiteral("/data/countries.tsv"));
        qputenv("ORLYN_DATA_DIR", QFile::encodeName(folder.path() + QStringLiteral("/data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.path() + QStringLiteral("/cache")));
        env.reset({{"uiLang", "fr"}});
        ExtrasServices s;
        s.encyclopediaTemplate = kBase + QStringLiteral("/{edition}");
        s.geocoderBase = kBase;
        s.tileTemplate = kBase + QStringLiteral("/tiles/{z}/{x}/{y}.png");
        ExtrasServices::install(s);
    }

    static QByteArray png(int width, int height, QColor colour = QColor(170, 211, 223))
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    // Answers every waiting request whose address holds `part`.
    int answerAll(const QString &part, const HttpResponse &r)
    {
        int n = 0;
        for (bool more = true; more;) {
            more = false;
            for (const HttpRequest &q : http->sent()) {
                if (q.url.toString().contains(part) && http->answer(r, q.url.toString())) {
                    ++n;
                    more = true;
                    break;
                }
            }
        }
        return n;
    }
};
