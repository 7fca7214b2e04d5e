#pragma once

#include <QStringList>

// The user's ordered list of preferred languages as BCP 47 tags ("fr-FR",
// "zh-Hant-TW", "pl-PL"); possibly empty.
class PreferredLanguages
{
public:
    virtual ~PreferredLanguages() = default;
    virtual QStringList languages() const = 0;
};

// From the locale environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), read
// once: the environment of a running program does not change, and the
// interface language is asked for every text shown.
class EnvironmentLanguages : public PreferredLanguages
{
public:
    EnvironmentLanguages();
    QStringList languages() const override { return m_langs; }
    static QStringList fromEnvironment();
    // "zh_TW.UTF-8" -> "zh-TW", "sr_RS@latin" -> "sr-Latn-RS"; empty for C/POSIX.
    static QString tagFromPosix(const QString &posix);

private:
    const QStringList m_langs;
};

class FixedLanguages : public PreferredLanguages
{
public:
    explicit FixedLanguages(QStringList langs = {}) : m_langs(std::move(langs)) {}
    QStringList languages() const override { return m_langs; }
    void set(QStringList langs) { m_langs = std::move(langs); }

private:
    QStringList m_langs;
};
