#pragma once

#include "translationmodel.h"

#include <QWidget>
#include <functional>
#include <memory>

class QToolButton;
class QVBoxLayout;

// One translation line's candidates: each one numbered when there are
// several, with a star that declares it the right translation; further
// translations and the optional phrase behind a chevron. Choosing goes
// through `choose` (the word rows' choice operation), and the expanded area
// closes after a choice made in it. The candidates wrap into as many rows as
// the width needs, and a candidate longer than a row wraps inside itself.
class CandidatesLine : public QWidget
{
    Q_OBJECT

public:
    using Choose = std::function<void(const QString &translation, const QString &lang)>;

    CandidatesLine(const TranslationModel::Item &item, double size, std::shared_ptr<TranslationModel> model,
                   Choose choose, QWidget *parent = nullptr);

    bool showMore() const { return m_showMore; }
    void setShowMore(bool on);
    bool rowHover() const { return m_rowHover; }
    void setRowHover(bool on);

    // Spacings of the rows, in points.
    static constexpr int kCandidateGap = 12;
    static constexpr int kRowGap = 4;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void refreshStars();
    void setChevron();
    QToolButton *star(const QString &help, double fontSize, const QColor &color, bool filled = false);
    QWidget *withStar(QWidget *word, const QFont &font, QToolButton *star, int spacing, const QString &name);

    TranslationModel::Item m_item;
    double m_size;
    std::shared_ptr<TranslationModel> m_model;
    Choose m_choose;
    bool m_showMore = false;
    bool m_rowHover = false;
    QWidget *m_row = nullptr;
    QWidget *m_moreArea = nullptr;
    QToolButton *m_chevron = nullptr;
    QList<QToolButton *> m_candidateStars;
    QVBoxLayout *m_layout;
};
