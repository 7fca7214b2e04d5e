#pragma once

#include <QLabel>

class WordStore;

// The one-line review status the bubble shows beside a word the user kept.
// Its bubble names the word through the "headword" property.
class MasteryDot : public QLabel
{
    Q_OBJECT
public:
    explicit MasteryDot(WordStore &store, QWidget *parent = nullptr);

    void refresh();

protected:
    bool event(QEvent *event) override;

private:
    WordStore &m_store;
};
