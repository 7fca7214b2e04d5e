#pragma once

#include <QLabel>

// A text on at most `maxLines` lines (one by default) that ends in "…"
// where its room ends; `text()` stays whole.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(const QString &text, int maxLines = 1, QWidget *parent = nullptr);

    int maxLines() const { return m_maxLines; }
    // The lines as drawn at a width, the last one cut with "…" when the
    // text needs more.
    QStringList shownLines(int width) const;
    QString shownText() const { return shownLines(contentsRect().width()).join(QLatin1Char('\n')); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_maxLines > 1; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_maxLines;
};
