#pragma once

// What a screen reader reads of a program on a private desktop: its texts,
// where its controls and its named objects are, where a text shows inside
// it. Each look is answered by one reader process (accessiblelooks.py
// --serve) kept for the session it was started in: starting an interpreter
// and connecting it to the accessibility bus for every look took most of the
// processor time of the sessions that poll what a program shows. Looks are
// spaced, so that such a poll leaves the processors to the program it waits
// on.

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <memory>
#include <optional>

namespace AccessibleLooks {

// The least time between the end of a look and the start of the next one
// of this process.
inline constexpr int kLookGapMs = 150;
// A look that has not answered by then fails, as a one-look run did.
inline constexpr int kLookLimitMs = 30000;

// The reader of this process, and the environment (the session) it reads.
struct Reader
{
    std::unique_ptr<QProcess> process;
    QStringList environment;
    QByteArray pending;

    ~Reader() { end(); }

    void end()
    {
        if (!process)
            return;
        process->closeWriteChannel(); // the end of its input ends it
        if (!process->waitForFinished(2000)) {
            process->kill();
            process->waitForFinished(2000);
        }
        process.reset();
        pending.clear();
    }

    bool start(const QProcessEnvironment &env)
    {
        end();
        process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        // As a one-look run's, its complaints are not the test's output.
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral(ORLYN_TEST_DATA "/atspi/accessiblelooks.py"), QStringLiteral("--serve")});
        if (!process->waitForStarted(kLookLimitMs)) {
            process.reset();
            return false;
        }
        environment = env.toStringList();
        return true;
    }

    // The answer to `request`; none when the reader ended or did not answer
    // in time (`ended` tells which), or the look failed.
    std::optional<QByteArray> ask(const QByteArray &request, bool *ended)
    {
        *ended = false;
        pending.clear();
        if (process->write(request) != request.size()) {
            *ended = true;
            return std::nullopt;
        }
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            // The answer ends with a line of its own that starts with 0x1f.
            const qsizetype mark = pending.startsWith('\x1f') ? 0 : pending.indexOf("\n\x1f");
            const qsizetype body = pending.startsWith('\x1f') ? 0 : mark + 1;
            if (mark >= 0) {
                if (const qsizetype end = pending.indexOf('\n', body); end >= 0) {
                    const QByteArray verdict = pending.mid(body + 1, end - body - 1);
                    const QByteArray out = pending.left(body);
                    pending.clear();
                    if (verdict != "done")
                        return std::nullopt;
                    return out;
                }
            }
            const qint64 left = kLookLimitMs - waited.elapsed();
            if (process->state() != QProcess::Running && process->bytesAvailable() == 0) {
                *ended = true;
                return std::nullopt;
            }
            if (left <= 0 || (!process->waitForReadyRead(int(left)) && process->bytesAvailable() == 0)) {
                *ended = process->state() != QProcess::Running;
                if (!*ended)
                    end(); // silent too long: the next look starts a new one
                return std::nullopt;
            }
            pending += process->readAllStandardOutput();
        }
    }
};

inline Reader &reader()
{
    static Reader r;
    return r;
}

// What the look `which` of accessiblelooks.py prints of the program of
// process `pid` in the session of `env`; empty when the look fails, as a
// failed run of a one-look script gave.
inline QByteArray look(const QProcessEnvironment &env, const QString &which, qint64 pid, const QStringList &args = {})
{
    static QElapsedTimer last;
    if (last.isValid() && last.elapsed() < kLookGapMs)
        QTest::qWait(int(kLookGapMs - last.elapsed()));
    QJsonArray request{which, QString::number(pid)};
    for (const QString &a : args)
        request.append(a);
    const QByteArray line = QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n';
    Reader &r = reader();
    std::optional<QByteArray> out;
    // A reader belongs to one session: another session's look starts its own.
    // One that ended (its session's bus went, or it died) is started anew and
    // asked again, once.
    for (int attempt = 0; attempt < 2 && !out; ++attempt) {
        if ((!r.process || r.process->state() != QProcess::Running || r.environment != env.toStringList())
            && !r.start(env))
            break;
        bool ended = false;
        out = r.ask(line, &ended);
        if (!out && !ended)
            break;
    }
    last.start();
    return out.value_or(QByteArray());
}

// The names and texts the program shows, one a line.
inline QString texts(const QProcessEnvironment &env, qint64 pid)
{
    return QString::fromUtf8(look(env, QStringLiteral("texts"), pid));
}

// Where the showing control of `role` ("push button", "check box") and
// `name` is on screen, when it shows with a size.
inline std::optional<QRect> controlRect(const QProcessEnvironment &env, qint64 pid, const QString &role,
                                        const QString &name)
{
    const QList<QByteArray> v = look(env, QStringLiteral("extents"), pid, {role, name}).simplified().split(' ');
    if (v.size() != 4 || v.at(2).toInt() <= 0 || v.at(3).toInt() <= 0)
        return std::nullopt;
    return QRect(v.at(0).toInt(), v.at(1).toInt(), v.at(2).toInt(), v.at(3).toInt());
}

// What a screen reader calls each object the program shows, and where.
struct Place
{
    QString name;
    QRect frame;
};
inline QList<Place> places(const QProcessEnvironment &env, qint64 pid)
{
    QList<Place> out;
    for (const QByteArray &line : look(env, QStringLiteral("places"), pid).split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() == 5)
            out << Place{QString::fromUtf8(f.at(0)),
                         QRect(f.at(1).toInt(), f.at(2).toInt(), f.at(3).toInt(), f.at(4).toInt())};
    }
    return out;
}

} // namespace AccessibleLooks
