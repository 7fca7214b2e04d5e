#pragma once

#include "translationmodel.h"

#include <QWidget>
#include <memory>

// A Chinese word drawn character by character, each a tappable word in the
// colour of its tone (the primary colour when the pinyin does not have one
// syllable per character).
class TapHanzi : public QWidget
{
    Q_OBJECT

public:
    TapHanzi(const QString &word, const QString &pinyin, double size, std::shared_ptr<TranslationModel> model,
             QWidget *parent = nullptr);
};
