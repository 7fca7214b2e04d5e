#pragma once

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QVBoxLayout;
class SentenceModel;

// The content of the sentence bubble: the sentence as a readable text
// whose words can be looked up, a button that says it, and one line per
// translation as it arrives. Keeps the model alive.
class SentenceView : public QWidget
{
    Q_OBJECT

public:
    using Speak = std::function<void()>;

    static constexpr double kWidth = 420;

    SentenceView(std::shared_ptr<SentenceModel> model, Speak speak, QWidget *parent = nullptr);

    const std::shared_ptr<SentenceModel> &model() const { return m_model; }

private:
    void showTranslation(const QString &lang, const QString &text);

    std::shared_ptr<SentenceModel> m_model;
    QVBoxLayout *m_translations;
    QHash<QString, QLabel *> m_lines;
};
