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
// 6 hours; nothing but the last message's id is kept between runs.
class RemoteConfig : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kRefreshMs = 6LL * 3600 * 1000;
    static constexpr int kTimeoutMs = 10000;

    RemoteConfig(QList<QUrl> urls, qint64 runningBuild, QObject *parent = nullptr);

    static RemoteConfig &shared();
    static const QList<QUrl> &defaultUrls();

    // Feature identifiers: "ai", "orlyn", "shield", "ocr".
    static bool isDisabled(const QString &feature);

    // Fetches now and every 6 hours from then on. Main thread.
    void start();
    // Fetches once; the document is applied on the main thread when it arrives.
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
    const QList<QUrl> m_urls;
    const qint64 m_build;
    mutable QMutex m_mutex; // readers of `disabled` run on other threads
    qint64 m_minVersion = 0;
    QSet<QString> m_disabled;
    bool m_alertShown = false;
    bool m_started = false;
    std::function<void()> m_install;
};
