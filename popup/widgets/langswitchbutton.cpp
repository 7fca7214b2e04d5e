#include "langswitchbutton.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "loc.h"
#include "screenzoom.h"

#include <QHash>

LangSwitchButton::LangSwitchButton(std::shared_ptr<TranslationModel> model, QWidget *parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("langSwitch"));
    if (!model->altLang) {
        setVisible(false);
        setFixedSize(0, 0);
        return;
    }
    const double s = ScreenZoom::scale();
    setText(QStringLiteral("⇄ ") + mark(*model->altLang));
    setFont(BubbleParts::font(11 * s, QFont::Bold));
    setCursor(Qt::PointingHandCursor);
    // The desktop's own accent, as the other controls of the system show it.
    const QColor accent = BubbleParts::faded(palette().color(QPalette::Highlight), 0.6);
    // Its letters in the bubble's own text colour: over a transparent
    // background, the desktop's button text can be the colour of a fill the
    // theme forces.
    const QColor ink = BubbleColors::current().label;
    setStyleSheet(QStringLiteral("QPushButton { border: 1px solid rgba(%1,%2,%3,%4); border-radius: %5px;"
                                 " padding: 2px 6px; background: transparent; color: rgba(%6,%7,%8,%9); }")
                      .arg(accent.red())
                      .arg(accent.green())
                      .arg(accent.blue())
                      .arg(accent.alphaF())
                      .arg(int(9 * s))
                      .arg(ink.red())
                      .arg(ink.green())
                      .arg(ink.blue())
                      .arg(ink.alphaF()));
    setToolTip(Loc::t(QStringLiteral("Mauvaise langue ? Ruzera ce mot dans l'autre langue (gardé jusqu'au "
                                     "prochain changement)")));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    std::weak_ptr<TranslationModel> weak = model;
    connect(this, &QPushButton::clicked, this, [weak] {
        if (const auto m = weak.lock())
            m->switchLang();
    });
}

QString LangSwitchButton::mark(const QString &lang)
{
    static const QHash<QString, QString> marks{{"fr", "FR"}, {"en", "EN"}, {"zh", "中"}, {"ja", "日"}};
    return marks.value(lang, lang);
}
