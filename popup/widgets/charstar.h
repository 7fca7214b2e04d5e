#pragma once

#include "translationmodel.h"

#include <QToolButton>
#include <memory>

// The star beside one Chinese character of a dictionary row: keeps that
// character with its reading and meaning, with the bubble's sentence.
class CharStar : public QToolButton
{
    Q_OBJECT

public:
    CharStar(const QString &word, const QString &reading, const QString &meaning, double size,
             std::weak_ptr<TranslationModel> model, QWidget *parent = nullptr);

    bool isSaved() const { return m_saved; }
    void checkSaved();
    void keep();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void draw();

    QString m_word;
    QString m_reading;
    QString m_meaning;
    double m_size;
    std::weak_ptr<TranslationModel> m_model;
    bool m_saved = false;
};
