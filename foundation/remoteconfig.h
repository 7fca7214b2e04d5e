#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <functional>

struct Platform;

// The configuration the makers publish: the lowest supported build, features
// switched off from afar and a one-off message. Fetched at start-up and every
// 6 hours from "/config.json" at the site the preference "remoteConfigServer"
// names (https, or http to 127.0.0.1), and only while its online-services
// switch is on: no address is built in, and without one nothing is asked.
// Nothing but the last message's id is kept between runs.
class RemoteConfig : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kRefreshMs = 6LL * 3600 * 1000;
    static constexpr int kTimeoutMs = 10000;

    explicit RemoteConfig(qint64 runningBuild, QObject *parent = nullptr);

    static RemoteConfig &shared();
    // The document's address at the site `site` (the preference's value);
    // an invalid address when the site is empty or neither https nor http to
    // 127.0.0.1.
    static QUrl documentAddress(const QString &site);

    // Feature identifiers: "ai", "orlyn", "shield", "ocr".
    static bool isDisabled(const QString &feature);

    // Fetches now and every 6 hours from then on. Main thread.
    void start();
    // Fetches once, when the switch is on and the preference names a site;
    // the document is applied on the main thread when it arrives.
    void refresh();
    // Main thread.
    void apply(const QJsonObject &document);

    qint64 minVersion() const;
    QSet<QString> disabled() const;
    bool disabledContains(const QString &feature) const;
    bool alertShown() const { return m_alertShown; }

    // What "update now" in the required-update alert runs.
    void setInstallAction(std::function<void()> install) { m_install = std::move(install); }

private:
    const qint64 m_build;
    mutable QMutex m_mutex; // readers of `disabled` run on other threads
    qint64 m_minVersion = 0;
    QSet<QString> m_disabled;
    bool m_alertShown = false;
    bool m_started = false;
    std::function<void()> m_install;
};
