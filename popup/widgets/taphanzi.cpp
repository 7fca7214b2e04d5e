/*
 * Splits a word into tone runs and lays them side by side without gaps, each run a TapWord that
 * shares the model.
 */
#include "taphanzi.h"

#include "bubbleparts.h"
#include "tapword.h"
#include "tonecoloredhanzi.h"

#include <QHBoxLayout>

TapHanzi::TapHanzi(const QString &word, const QString &pinyin, double size, std::shared_ptr<TranslationModel> model,
                   QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tapHanzi"));
    QHBoxLayout *h = BubbleParts::row(0);
    setLayout(h);
    const QColor primary = palette().color(QPalette::WindowText);
    // A run without a valid colour takes the palette's text colour, read once before the loop.
    for (const ToneRun &run : toneColoredHanzi(word, pinyin))
        h->addWidget(new TapWord(run.text, BubbleParts::font(size, QFont::Medium),
                                 run.color.isValid() ? run.color : primary, model));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}
