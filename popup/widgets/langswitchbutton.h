#pragma once

#include "translationmodel.h"

#include <QPushButton>
#include <memory>

// Offers to read the word again in the other language the bubble could
// have chosen; hidden when there is none.
class LangSwitchButton : public QPushButton
{
    Q_OBJECT

public:
    explicit LangSwitchButton(std::shared_ptr<TranslationModel> model, QWidget *parent = nullptr);
    static QString mark(const QString &lang);
};
