#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;

// The encyclopedia picture of a word: looked up when made (the word's own
// edition, then an English fallback text), hidden until a picture is found.
class WikiImage : public QWidget
{
    Q_OBJECT
public:
    WikiImage(const QString &word, const QString &lang, const QString &alt, double height, QWidget *parent = nullptr);

signals:
    void loaded();

private:
    void showPicture(const struct WikiPicShown &pic);
    void setImage(const QImage &image);

    double m_height;
    QLabel *m_picture;
    QPushButton *m_caption;
};
