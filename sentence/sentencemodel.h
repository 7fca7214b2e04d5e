#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The sentence shown in a sentence bubble: its text and language, the line
// and paragraph it came from, the languages it is translated into and the
// translations as they arrive. Main thread.
class SentenceModel : public QObject
{
    Q_OBJECT

public:
    // One translation: `done` runs once on the main thread with the text,
    // or none when nothing translates the pair.
    using Translate = std::function<void(const QString &text, const QString &from, const QString &to,
                                         std::function<void(std::optional<QString>)> done)>;

    SentenceModel(QString text, QString src, QObject *parent = nullptr);

    const QString text;
    const QString src;
    QString fullLine;
    QString paragraph;
    QStringList targets;
    // Runs after a change of what the view shows, so its panel can re-fit.
    std::function<void()> onResize;

    // The languages a sentence in `src` is translated into: the example
    // languages in their order, without `src` and, for Chinese, without any
    // Chinese script.
    static QStringList targetsFor(const QString &src, const QStringList &exampleLanguages);
    // The language the sentence is spoken in: "zh" for any Chinese script.
    static QString speechLanguage(const QString &src);

    // Asks one translation per target; each lands in `translations` when it
    // comes, unless the model is gone by then.
    void translate(const Translate &translate);
    QHash<QString, QString> translations() const { return m_translations; }

signals:
    void translationArrived(const QString &lang, const QString &text);

private:
    QHash<QString, QString> m_translations;
};
