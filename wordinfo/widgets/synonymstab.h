#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QVBoxLayout;
class SynonymStore;
class TranslationModel;

// The synonyms tab of a word's tool tabs: for a Chinese word its definition
// in Chinese first, then the AI's synonyms and antonyms as word lines, its
// progress while it works, or a button to ask. It follows the store: the
// progress and the answer replace the button by themselves.
class SynonymsTab : public QWidget
{
    Q_OBJECT

public:
    // What the tab asks of the program; the program's own by default.
    struct Env
    {
        std::function<bool()> aiReady;
        std::function<QString()> providerLabel;
        std::function<QString()> aiUnavailableMessage;
        std::function<void()> openAISettings;
        // A Chinese text in the other script (true: to traditional), none
        // when it cannot be converted.
        std::function<std::optional<QString>(const QString &text, bool toTraditional)> convert;
        std::function<void(const QString &text, double seconds)> toast;

        static Env program();
    };

    SynonymsTab(const QString &word, const QString &lang, const QString &context,
                std::shared_ptr<TranslationModel> model, SynonymStore &store, Env env = Env::program(),
                QWidget *parent = nullptr);

    // The button's action: asks the store, the bubble refitted as the
    // answer comes.
    void request();

private:
    void rebuild();

    QString m_word;
    QString m_lang;
    QString m_context;
    std::shared_ptr<TranslationModel> m_model;
    QPointer<SynonymStore> m_store;
    Env m_env;
    QVBoxLayout *m_column;
    QVBoxLayout *m_ai;
};
