#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

// The synonyms and antonyms of words, asked of the AI once per word and
// language and kept in memory for the rest of the run (never on disk). The
// context of the first request shapes its prompt; the word keeps that one
// answer whatever sentence it is met in later. Main thread.
class SynonymStore : public QObject
{
    Q_OBJECT

public:
    // What the store asks of the rest of the program; the program's own in
    // `shared()`.
    struct Env
    {
        // Sends a prompt to the AI; none when no answer came. Answers on the
        // main thread.
        std::function<void(const QString &prompt, std::function<void(std::optional<QString>)> done)> ask;
        std::function<void(const QString &counter)> bump;
        // Keeps the bubble open while the answer comes.
        std::function<void()> pin;
        // The French name of the interface language.
        std::function<QString()> interfaceLanguage;

        static Env program();
    };

    explicit SynonymStore(Env env, QObject *parent = nullptr);

    static SynonymStore &shared();
    // What keeps the bubble open while an answer is awaited.
    void setPin(std::function<void()> pin) { m_env.pin = std::move(pin); }

    // "fr|chat".
    static QString key(const QString &word, const QString &lang);
    std::optional<QString> text(const QString &word, const QString &lang) const;
    bool isLoading(const QString &word, const QString &lang) const;

    // Asks for the word unless a request for it is under way, or (without
    // `force`) it has an answer. `onChange` runs when the request starts and
    // when its answer is stored.
    void fetch(const QString &word, const QString &lang, const QString &context, bool force,
               std::function<void()> onChange);

    // The prompt sent for a word in its sentence.
    static QString prompt(const QString &word, const QString &context, const QString &lang,
                          const QString &interfaceLanguage);

signals:
    // Something in `text` or `isLoading` changed.
    void changed();

private:
    Env m_env;
    QHash<QString, QString> m_texts;
    QSet<QString> m_loading;
};
