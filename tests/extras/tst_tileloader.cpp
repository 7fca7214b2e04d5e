/*
 * Runs the tile loader and its disk cache against a client that holds each request until the test
 * answers it. A fetch looks in the cache first, then queues a download; the reply is checked,
 * handed to the askers still alive and written to disk in the background. The tests therefore call
 * waitForWrites() before they look at files. Services, settings and the file layer are shared by
 * the process, so init() sets up a known service, client, folder, cache and loader before each
 * test and each data row.
 */
#include "durablefile.h"
#include "extrastestenv.h"
#include "heldhttpclient.h"
#include "onlineservices.h"
#include "tilecache.h"
#include "tileloader.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

namespace {

// A loopback address, which the loader accepts over plain http; aServiceNotAllowedIsNotAsked()
// shows the same scheme refused for another host. Replies come from http->answer(), not from a
// server.
const QString kTemplate = QStringLiteral("http://127.0.0.1:9/tiles/{z}/{x}/{y}.png");

// One flat colour keeps the tile small in bytes. If Qt has no writer for the format, save() fails
// and the result is empty, which then shows as a failed row for an accepted format.
QByteArray imageBytes(int side, const char *format = "PNG")
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor(170, 211, 223));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Uses the same TileGrid::address() as the loader's addresses are compared with; its output is
// checked against a literal in the tile grid's own test.
QString urlOf(const TileKey &k)
{
    return TileGrid::address(kTemplate, k);
}

// Hidden files and subfolders are included, so that a file left aside under any such name is seen.
// The order is the directory's own: compare the result only with lists of one entry or none.
QStringList filesIn(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

} // namespace

class TileLoaderTest : public QObject
{
    Q_OBJECT
    std::shared_ptr<HeldHttpClient> http = std::make_shared<HeldHttpClient>();
    // Takes the client, so http has to be declared before it.
    ExtrasTestEnv env{http};
    // Members are destroyed in reverse order: the loader goes first, then the cache, and the
    // folder is removed only after both.
    std::unique_ptr<QTemporaryDir> dir;
    std::shared_ptr<TileCache> cache;
    std::unique_ptr<TileLoader> loader;

    void fresh()
    {
        // The old cache's writer finishes before its folder is removed: a
        // write landing after would make the folder again, left behind.
        loader.reset();
        cache.reset();
        dir = std::make_unique<QTemporaryDir>();
        cache = std::make_shared<TileCache>(dir->path());
        // Its first count removes files a write leaves aside for a moment:
        // run late on a busy machine, it took the one another cache of the
        // same folder was writing.
        cache->waitForWrites();
        loader = std::make_unique<TileLoader>(cache);
    }

private slots:
    // Runs before every data row too, so a row never finds a tile that the row before it kept. The
    // service is installed before the loader is made.
    void init()
    {
        *http = HeldHttpClient();
        ExtrasServices s;
        s.tileTemplate = kTemplate;
        ExtrasServices::install(s);
        fresh();
    }

    // Five tiles are asked for with two slots. Each answer frees a slot that the next queued tile
    // takes at once, so the waiting count goes 2, 2, 2, 1, 0 over the five answers.
    void atMostTwoDownloadsAtOnce()
    {
        QObject owner;
        QList<TileKey> delivered;
        for (int x = 0; x < 5; ++x)
            loader->fetch({3, x, 1}, &owner, [&delivered, x](const QImage &i) {
                if (!i.isNull())
                    delivered << TileKey{3, x, 1};
            });
        QCOMPARE(http->waiting(), 2);
        QCOMPARE(loader->downloading(), 2);
        QCOMPARE(loader->queued(), 3);
        for (int answered = 1; answered <= 5; ++answered) {
            QVERIFY(http->answer({200, imageBytes(256), {}}));
            QCOMPARE(http->waiting(), std::min(2, 5 - answered));
        }
        QCOMPARE(delivered.size(), 5);
        // Asked in order, sent in order.
        QStringList sent;
        for (const HttpRequest &r : http->sent())
            sent << r.url.toString();
        QCOMPARE(sent, (QStringList{urlOf({3, 0, 1}), urlOf({3, 1, 1}), urlOf({3, 2, 1}), urlOf({3, 3, 1}),
                                    urlOf({3, 4, 1})}));
    }

    // With redirects off, the address asked is exactly the one the template gives, and a 302
    // reaches the loader as a plain reply, which replies() shows to be refused.
    void theRequestAsksForNoRedirect()
    {
        QObject owner;
        loader->fetch({1, 0, 0}, &owner, [](const QImage &) {});
        QCOMPARE(http->sent().size(), 1);
        const HttpRequest r = http->sent().first();
        QVERIFY(!r.followRedirects);
        QCOMPARE(r.method, QByteArray("GET"));
        QVERIFY(std::any_of(r.headers.cbegin(), r.headers.cend(), [](const auto &h) {
            return h.first == "User-Agent" && h.second.startsWith("Orlyn/");
        }));
    }

    // The second asker joins the download under way. Each callback adds 1 only for a real image,
    // so 2 means that both got the tile from a single answer.
    void aTileAskedTwiceIsDownloadedOnce()
    {
        QObject a, b;
        int got = 0;
        loader->fetch({2, 1, 1}, &a, [&got](const QImage &i) { got += !i.isNull(); });
        loader->fetch({2, 1, 1}, &b, [&got](const QImage &i) { got += !i.isNull(); });
        QCOMPARE(http->waiting(), 1);
        QVERIFY(http->answer({200, imageBytes(256), {}}));
        QCOMPARE(got, 2);
    }

    void askersGoneBeforeTheirTurnCostNoDownload()
    {
        QObject stays;
        auto leaves = std::make_unique<QObject>();
        bool calledGone = false;
        loader->fetch({4, 0, 0}, &stays, [](const QImage &) {});
        loader->fetch({4, 1, 0}, &stays, [](const QImage &) {});
        loader->fetch({4, 2, 0}, leaves.get(), [&calledGone](const QImage &) { calledGone = true; });
        loader->fetch({4, 3, 0}, &stays, [](const QImage &) {});
        // The first two tiles hold both slots, so the third is still queued when its owner goes.
        // This must come before the first answer, which would otherwise give that tile its turn
        // and send it.
        leaves.reset();
        QVERIFY(http->answer({200, imageBytes(256), {}}));
        QVERIFY(http->answer({200, imageBytes(256), {}}));
        QVERIFY(http->answer({200, imageBytes(256), {}}));
        // Three answers for four tiles: the abandoned one is skipped and the fourth takes its
        // slot.
        QCOMPARE(http->sent().size(), 3);
        for (const HttpRequest &r : http->sent())
            QVERIFY(r.url.toString() != urlOf({4, 2, 0}));
        QVERIFY(!calledGone);
    }

    void replies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("transportError");
        QTest::addColumn<bool>("accepted"); // shown and kept on disk
        QTest::addRow("a PNG tile") << 200 << imageBytes(256) << "" << true;
        QTest::addRow("a JPEG tile") << 200 << imageBytes(256, "JPEG") << "" << true;
        QTest::addRow("a high-density tile") << 200 << imageBytes(512) << "" << true;
        // The body is a good tile, so only the status can refuse it.
        QTest::addRow("not found") << 404 << imageBytes(256) << "" << false;
        QTest::addRow("a redirect") << 302 << QByteArray() << "" << false;
        QTest::addRow("a web page") << 200 << QByteArray("<html><body>Rate limited</body></html>") << "" << false;
        // Qt can read this format, and 64 pixels is a modest size: the kind of image is what is
        // refused.
        QTest::addRow("an image of another kind") << 200 << imageBytes(64, "BMP") << "" << false;
        // 512 pixels on a side pass and 1100 do not, so the limit lies between the two.
        QTest::addRow("a picture too large") << 200 << imageBytes(1100) << "" << false;
        // A PNG reader stops at the end of the image and ignores what follows, so these bytes
        // would decode. Only a check of the length can refuse them.
        QTest::addRow("over the byte limit") << 200 << imageBytes(256) + QByteArray(TileLoader::kMaxTileBytes, 'x')
                                             << "" << false;
        QTest::addRow("the connection dropped") << 0 << QByteArray() << "connection closed" << false;
    }
    void replies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, transportError);
        QFETCH(bool, accepted);
        QObject owner;
        QImage got;
        bool called = false;
        loader->fetch({5, 3, 4}, &owner, [&](const QImage &i) {
            got = i;
            called = true;
        });
        QVERIFY(http->answer({status, body, transportError}));
        // There is no event loop here, so the callback has to run inside answer(). A refused reply
        // calls it as well, with a null image, so that an asker is never left waiting.
        QVERIFY(called);
        QCOMPARE(!got.isNull(), accepted);
        cache->waitForWrites();
        QCOMPARE(QFile::exists(cache->pathOf(kTemplate, {5, 3, 4})), accepted);
        // A kept tile is not asked for again; anything else is.
        loader->fetch({5, 3, 4}, &owner, [&](const QImage &i) { got = i; });
        // An accepted tile comes from disk the second time, and the count stays at 1. A refused
        // one was not kept, so the second fetch sends another request.
        QCOMPARE(http->sent().size(), accepted ? 1 : 2);
    }

    void keptTilesOutliveTheLoader()
    {
        QObject owner;
        loader->fetch({6, 10, 20}, &owner, [](const QImage &) {});
        QVERIFY(http->answer({200, imageBytes(256), {}}));
        cache->waitForWrites();
        // A second cache on the same folder knows nothing of the first one but its files. The
        // write has to be finished before this, or the tile would be missing and asked for again.
        TileLoader next(std::make_shared<TileCache>(dir->path()));
        QImage got;
        next.fetch({6, 10, 20}, &owner, [&got](const QImage &i) { got = i; });
        QCOMPARE(got.size(), QSize(256, 256));
        QCOMPARE(http->sent().size(), 1);
    }

    void eachTileServiceKeepsItsOwnTiles()
    {
        QObject owner;
        loader->fetch({6, 1, 1}, &owner, [](const QImage &) {});
        QVERIFY(http->answer({200, imageBytes(256), {}}));
        cache->waitForWrites();
        ExtrasServices other;
        other.tileTemplate = QStringLiteral("http://127.0.0.1:9/other/{z}/{x}/{y}.png");
        // The loader already exists: it has to follow the service installed at the time of each
        // fetch. The same z/x/y is on disk for the first service, so a path made from the key
        // alone would show the wrong map.
        ExtrasServices::install(other);
        loader->fetch({6, 1, 1}, &owner, [](const QImage &) {});
        QCOMPARE(http->sent().size(), 2);
        QCOMPARE(http->sent().last().url.toString(), QStringLiteral("http://127.0.0.1:9/other/6/1/1.png"));
    }

    void aDamagedKeptTileIsDownloadedAgain()
    {
        const QString path = cache->pathOf(kTemplate, {7, 1, 1});
        // Opening a file does not create its folder, and no tile has been stored yet in this one.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The signature and header of a PNG take 33 bytes, so 40 bytes look like an image at the
        // start but hold no pixels. A look at the header would not be enough to find the damage.
        f.write(imageBytes(256).left(40));
        f.close();
        QObject owner;
        QImage got;
        loader->fetch({7, 1, 1}, &owner, [&got](const QImage &i) { got = i; });
        QCOMPARE(http->sent().size(), 1);
        QVERIFY(http->answer({200, imageBytes(256), {}}));
        QVERIFY(!got.isNull());
        cache->waitForWrites();
        // The new download has replaced the damaged file: what is read back from disk decodes to a
        // whole tile.
        QCOMPARE(TileLoader::decode(cache->read(kTemplate, {7, 1, 1}, TileLoader::kMaxTileBytes)).size(),
                 QSize(256, 256));
    }

    void aServiceNotAllowedIsNotAsked_data()
    {
        QTest::addColumn<QString>("tileTemplate");
        QTest::addColumn<bool>("switchedOff");
        QTest::addRow("plain http to another host") << QStringLiteral("http://192.0.2.1/{z}/{x}/{y}.png") << false;
        QTest::addRow("switched off in the settings") << kTemplate << true;
    }
    void aServiceNotAllowedIsNotAsked()
    {
        QFETCH(QString, tileTemplate);
        QFETCH(bool, switchedOff);
        ExtrasServices s;
        s.tileTemplate = tileTemplate;
        ExtrasServices::install(s);
        const QString key = OnlineServices::switchKey(OnlineService::MapTiles);
        // The switch is on in the first row and the template is an accepted one in the second, so
        // each row has a single reason for the refusal.
        env.platform.defaults->setBool(key, !switchedOff);
        QObject owner;
        bool called = false;
        QImage got;
        loader->fetch({1, 1, 1}, &owner, [&](const QImage &i) {
            called = true;
            got = i;
        });
        // Removed before the checks: a failing QVERIFY returns at once, and the setting would stay
        // for the tests that follow.
        env.platform.defaults->remove(key);
        // No answer was given, so the loader itself called back, with a null image and nothing
        // sent.
        QVERIFY(called);
        QVERIFY(got.isNull());
        QCOMPARE(http->sent().size(), 0);
    }

    void aFullDiskStillShowsTheTileAndLeavesNoFile()
    {
        DurableFile::Layer full = DurableFile::realLayer();
        // A copy of the real layer in which only writing fails, so that opening, renaming and
        // removing still act on the folder.
        full.write = [](int, const void *, size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        };
        DurableFile::setLayer(&full);
        QObject owner;
        QImage got;
        loader->fetch({8, 2, 2}, &owner, [&got](const QImage &i) { got = i; });
        QVERIFY(http->answer({200, imageBytes(256), {}}));
        cache->waitForWrites();
        // The write goes on after answer() returns. The real layer comes back only once the writer
        // is done; any earlier, the write could succeed and leave a file.
        DurableFile::setLayer(nullptr);
        QVERIFY(!got.isNull());
        QCOMPARE(filesIn(dir->path()), QStringList());
    }

    // Files aside left by a program stopped in the middle of a tile's write
    // are removed when the cache starts; the tiles stay.
    void filesLeftAsideByAStopAreRemovedAtStart()
    {
        const QByteArray tile = imageBytes(256);
        cache->store(kTemplate, {9, 1, 1}, tile);
        cache->waitForWrites();
        const QString kept = cache->pathOf(kTemplate, {9, 1, 1});
        const QString folder = QFileInfo(kept).absolutePath();
        // The first name belongs to a tile that exists and the second to one that does not: both
        // have to go, without touching the tile itself.
        for (const QString &name : {QStringLiteral("9-1-1.tile.orlyn-save-0a1b2c3"),
                                    QStringLiteral("9-4-4.tile.orlyn-save-zz9yy8x")}) {
            QFile f(folder + u'/' + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(tile.left(100)), 100);
        }
        TileCache again(dir->path());
        // The cleanup at the start runs in the background, so wait for it before listing the
        // folder.
        again.waitForWrites();
        QCOMPARE(filesIn(dir->path()), QStringList{kept});
        QCOMPARE(again.read(kTemplate, {9, 1, 1}, TileLoader::kMaxTileBytes), tile);
    }

    void theCacheKeepsTheTilesUsedLast()
    {
        const QByteArray tile = imageBytes(256);
        // Room for three tiles.
        TileCache small(dir->path(), tile.size() * 3 + tile.size() / 2);
        for (int x = 0; x < 3; ++x) {
            small.store(kTemplate, {9, x, 0}, tile);
            small.waitForWrites();
            // Each tile used a second after the one before.
            QFile f(small.pathOf(kTemplate, {9, x, 0}));
            // The file has to be open for setFileTime(), and ReadWrite opens it without emptying
            // it. The wait above makes sure it exists.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(x - 100), QFileDevice::FileModificationTime));
        }
        // Tile 0, the oldest, is seen again: tile 1 is now the one used longest ago.
        QVERIFY(!small.read(kTemplate, {9, 0, 0}, TileLoader::kMaxTileBytes).isEmpty());
        // Four tiles are more than the 3.5 there is room for, so one has to go, and three fit
        // again.
        small.store(kTemplate, {9, 3, 0}, tile);
        small.waitForWrites();
        QVERIFY(QFile::exists(small.pathOf(kTemplate, {9, 0, 0})));
        QVERIFY(!QFile::exists(small.pathOf(kTemplate, {9, 1, 0})));
        QVERIFY(QFile::exists(small.pathOf(kTemplate, {9, 2, 0})));
        QVERIFY(QFile::exists(small.pathOf(kTemplate, {9, 3, 0})));
        qint64 total = 0;
        for (const QString &f : filesIn(dir->path()))
            total += QFileInfo(f).size();
        QVERIFY(total <= tile.size() * 3 + tile.size() / 2);
    }

    void theFolderFollowsTheCacheHome()
    {
        const QByteArray before = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", "/tmp/somewhere");
        QCOMPARE(TileCache::defaultFolder(), QStringLiteral("/tmp/somewhere/Orlyn/tiles"));
        // The XDG rules have a relative path ignored, so the folder falls back to .cache in the
        // home folder.
        qputenv("XDG_CACHE_HOME", "relative");
        QCOMPARE(TileCache::defaultFolder(), QDir::homePath() + QStringLiteral("/.cache/Orlyn/tiles"));
        qputenv("XDG_CACHE_HOME", before);
    }
};

// QImage works without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(TileLoaderTest)
#include "tst_tileloader.moc"
