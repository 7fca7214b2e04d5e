#pragma once

#include <QToolButton>
#include <memory>

class TranslationModel;

// The 📜 of a chengyu's bubble: its tooltip says how often the idiom was
// met; a click opens the bubble's explanation of it.
class ChengyuBadge : public QToolButton
{
    Q_OBJECT

public:
    explicit ChengyuBadge(std::shared_ptr<TranslationModel> model, QWidget *parent = nullptr);
    static QString tooltipFor(int seen);
    // What a click does: the explanation tab, asked once when an AI can answer.
    static void open(const std::shared_ptr<TranslationModel> &model, bool aiCanAnswer);

private:
    std::weak_ptr<TranslationModel> m_model;
};
