#pragma once

#include "translationmodel.h"

#include <QWidget>
#include <functional>
#include <memory>

class QToolButton;

// One sense of a dictionary entry: a tappable word and a small star that
// makes it the chosen translation. The star brightens while the pointer is
// anywhere on the chip.
class SenseChip : public QWidget
{
    Q_OBJECT

public:
    SenseChip(const QString &sense, bool last, double size, bool chosen, std::shared_ptr<TranslationModel> model,
              std::function<void()> pick, QWidget *parent = nullptr);

    QToolButton *star() const { return m_star; }
    bool hover() const { return m_hover; }
    double starOpacity() const { return m_hover || m_chosen ? 1.0 : 0.35; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void drawStar();

    double m_size;
    bool m_chosen;
    bool m_hover = false;
    QToolButton *m_star;
};
