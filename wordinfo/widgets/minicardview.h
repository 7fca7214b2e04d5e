#pragma once

#include "minicard.h"

#include <QFrame>
#include <functional>
#include <optional>

class QToolButton;
class QVBoxLayout;

// A compact word card, 330 wide: the word with its part of speech and four
// buttons (listen, copy, keep, open in a bubble), a translation once one has
// come, the reading and the numbered definition lines.
class MiniCardView : public QFrame
{
    Q_OBJECT

public:
    MiniCardView(const MiniCardData &data, std::function<void()> speak, std::function<void()> open,
                 QWidget *parent = nullptr);

    const MiniCardData &data() const { return m_data; }
    bool saved() const { return m_saved; }
    // Reads whether the word is kept (the card's appearance).
    void appear();
    void setTranslation(const QString &text);
    // The keep button: keeps the word or stops keeping it, from what the store
    // holds now, so a card left open never undoes a keep made elsewhere.
    void toggleSaved();

private:
    void showStar();

    MiniCardData m_data;
    std::optional<QString> m_trans;
    bool m_saved = false;
    QToolButton *m_star = nullptr;
    QVBoxLayout *m_column = nullptr;
};
