#pragma once

#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
#include "expressionline.h"
#include <QToolButton>

// The small views of the sentence panel that other views reuse: the retry
// bar, the AI setup hint, the save star, the expression line and the pieces
// line. Their view-local state (a bar's open form, a star's kept state)
// lives in a state object the owner keeps while the view keeps its place,
// so a rebuild of the panel does not reset it.
namespace SentenceParts {

void toast(const QString &text);
// Listen and copy buttons; the copy writes the clipboard only on a click.
QToolButton *listenButton(const QString &text, const QString &lang, double k,
                          const std::function<void(const QString &, const QString &)> &speak);
QToolButton *copyButton(const QString &text, double k);
// What the copy button writes: every "✓" removed, blanks and tabs trimmed.
QString copiedText(const QString &text);

}

class RetryBar : public QWidget
{
    Q_OBJECT
public:
    struct State
    {
        bool open = false;
        QString reason;
    };
    RetryBar(std::shared_ptr<State> state, std::function<void(const QString &)> retry, double k,
             QWidget *parent = nullptr);
    void send();

private:
    void build();
    std::shared_ptr<State> m_state;
    std::function<void(const QString &)> m_retry;
    double m_k;
};

class AISetupHint : public QWidget
{
    Q_OBJECT
public:
    AISetupHint(const QString &message, double size, std::function<void()> openSettings, QWidget *parent = nullptr);
};

class SaveStar : public QToolButton
{
    Q_OBJECT
public:
    SaveStar(std::shared_ptr<bool> on, const QString &help, std::function<bool()> save,
             std::function<QString()> message, double k, QWidget *parent = nullptr);

private:
    void clickedStar();
    std::shared_ptr<bool> m_on;
    std::function<bool()> m_save;
    std::function<QString()> m_message;
    double m_k;
};

class PartsLine : public QWidget
{
    Q_OBJECT
public:
    // Keeps a piece: word, meaning; true once stored.
    using Keep = std::function<bool(const QString &, const QString &)>;
    PartsLine(const QString &line, std::shared_ptr<QSet<QString>> saved, Keep keep, double k,
              QWidget *parent = nullptr);
};
