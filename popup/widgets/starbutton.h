#pragma once

#include "translationmodel.h"

#include <QWidget>
#include <memory>

class QLabel;
class QToolButton;

// The star beside a bubble's headword: keeps the word, counts it again on
// each further press, shows the count and takes one count back. It only
// calls the model's keep actions and draws itself from `saved` and
// `seenCount`.
class StarButton : public QWidget
{
    Q_OBJECT

public:
    explicit StarButton(std::shared_ptr<TranslationModel> model, QWidget *parent = nullptr);

    QToolButton *star() const { return m_star; }
    QToolButton *takeBack() const { return m_takeBack; }
    QLabel *badge() const { return m_badge; }
    // "star.fill" or "star": the look the star has now.
    QString symbolName() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void placeBadge();

    std::shared_ptr<TranslationModel> m_model;
    QToolButton *m_takeBack;
    QToolButton *m_star;
    QLabel *m_badge;
};
