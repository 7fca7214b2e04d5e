/*
 * Builds a SourceContext whose services are all held by the test. services() fills a plain struct
 * with callbacks that record into the lists below, make() hands it to a new context, and the test
 * then reads those lists or moves the fake clock. Several callbacks capture the fixture itself, so
 * it must outlive each context made from it. Contexts made from one fixture share its files and
 * defaults, which is how the tests play a restart.
 */
#pragma once

// A work context over fake services: its files in a temporary folder, the
// fake platform's defaults, clock and toasts, a fixed window in front, an AI
// that answers what the test scripts (or cannot answer).

#include "activewindow.h"
#include "sourcecontext.h"
#include "testplatform.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

struct ContextFixture
{
    TestPlatform platform;
    QTemporaryDir dir;
    // Shared with the context, so a test can assign front->window after make() and the context
    // meets the new window.
    std::shared_ptr<FixedActiveWindow> front = std::make_shared<FixedActiveWindow>(FrontWindow{
        QStringLiteral("Lecteur"), QStringLiteral("mpv"), QStringLiteral("Frieren 01"), false, 1});
    // Texts sent through the toast callback of services(); those shown by platform.toasts are
    // counted apart.
    QStringList toasts;
    QStringList prompts;
    QStringList usage;
    bool aiReady = false;
    // The next answers of the AI, in order; none left: no answer.
    QList<std::optional<QString>> answers;

    ContextFixture() { platform.install(); }

    QString glossaryPath() const { return dir.path() + QStringLiteral("/glossaire.json"); }
    QString versionsPath() const { return dir.path() + QStringLiteral("/glossaire-versions.json"); }

    SourceContextServices services(std::shared_ptr<HttpClient> http = nullptr)
    {
        SourceContextServices s;
        s.defaults = platform.defaults;
        const auto clock = platform.clock;
        s.now = [clock] { return clock->now(); };
        s.frontWindow = front;
        s.toast = [this](const QString &text, double) { toasts << text; };
        s.bumpUsage = [this](const QString &name) { usage << name; };
        s.canUseAI = [this] { return aiReady; };
        // done runs inside the call, so an action that asks two questions uses up two answers
        // before it returns.
        s.ask = [this](const QString &prompt, const QString &, std::function<void(std::optional<QString>)> done) {
            prompts << prompt;
            done(answers.isEmpty() ? std::nullopt : answers.takeFirst());
        };
        s.http = http ? http : platform.fakeHttp;
        s.lang = [] { return QStringLiteral("fr"); };
        s.termsTitle = [] { return QStringLiteral("Termes"); };
        s.glossaryPath = glossaryPath();
        s.versionsPath = versionsPath();
        return s;
    }

    std::unique_ptr<SourceContext> make(std::shared_ptr<HttpClient> http = nullptr)
    {
        return std::make_unique<SourceContext>(services(std::move(http)));
    }

    static bool write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    // A file that cannot be opened reads as empty bytes, like an empty file; existence has to be
    // checked separately.
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QJsonObject readObject(const QString &path) { return QJsonDocument::fromJson(read(path)).object(); }
    QStringList asideFiles() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("*.broken-*")}, QDir::Files);
    }
};
