#pragma once

#include "translationmodel.h"

#include <QWidget>
#include <memory>

class QHBoxLayout;

// The note under translated dictionary senses: where the translation comes
// from, and a link between the translation and the original definition.
class DefTransNote : public QWidget
{
    Q_OBJECT

public:
    explicit DefTransNote(std::shared_ptr<TranslationModel> model, QWidget *parent = nullptr);
    // The note's text; empty when there is nothing to say.
    static QString noteText(const TranslationModel &model);

private:
    void rebuild();

    std::shared_ptr<TranslationModel> m_model;
    QHBoxLayout *m_row;
};
