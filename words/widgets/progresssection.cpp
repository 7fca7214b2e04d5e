/*
 * Draws the progress panel: a goal field, a language choice, three tiles of totals and a
 * fourteen-day bar chart with its legend. ProgressSection::rebuild() discards the whole panel and
 * builds it anew from the word log and two stored settings, dailyGoal and progressLang. The goal
 * field and the language buttons only write their setting and queue another rebuild, so no choice
 * is kept in the widgets themselves. ProgressChart receives its days and goal at construction and
 * is replaced rather than updated.
 */
#include "progresssection.h"

#include "bubblecolors.h"
#include "flowbox.h"
#include "loc.h"
#include "orlyncolor.h"
#include "platform.h"
#include "wordstore.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSpinBox>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Height kept for the day labels under the bars. The minimum height, the size hint and the
// painting must all count the same amount.
constexpr double kLabelRow = 14;
// A day takes two bars and a gap of 2, so 20 in all, which fits the 24 per day that sizeHint()
// asks for.
constexpr double kBarWidth = 9;

// Formats a day with a Qt date pattern in the interface's locale, then rewrites the digits.
QString dateWith(const QString &skeleton, const QDate &day)
{
    // Gregorian, ASCII digits: the interface's locale for names and order.
    QLocale locale(Loc::localeId());
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    QString out = locale.toString(day, skeleton);
    // A locale may write its own digits: an Arabic-Indic "٣" has the digit value 3 and becomes
    // "3". Letters and punctuation are left alone.
    for (QChar &c : out)
        if (c.isDigit() && c.digitValue() >= 0)
            c = QChar(u'0' + c.digitValue());
    return out;
}

QLabel *label(const QString &t, double size, QFont::Weight weight, const QColor &color)
{
    auto *l = new QLabel(t);
    // Plain text keeps Qt from reading a translated string or a title as rich text.
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPointSizeF(size);
    f.setWeight(weight);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(color.name()));
    return l;
}

} // namespace

// The scale is computed from m_days because `days` has already been moved from. Members are
// initialised in the order of their declaration, so m_days must stay declared before m_scale.
ProgressChart::ProgressChart(QList<WordLog::DayStat> days, qint64 goal, double height, QWidget *parent)
    : QWidget(parent), m_days(std::move(days)), m_goal(goal), m_height(height),
      m_scale(ProgressScale::of(m_days, goal, height))
{
    setObjectName(QStringLiteral("progressChart"));
    // The bars' height, 4 above them, 4 between the base line and the labels, and the label row: a
    // height of 100 gives 122. paintEvent() lays out the same parts.
    setMinimumHeight(int(height + 4 + 4 + kLabelRow));
}

QSize ProgressChart::sizeHint() const
{
    // Fourteen days ask for a width of 336; a wider chart spreads its columns, not its bars.
    return {int(m_days.size() * 24), int(m_height + 4 + 4 + kLabelRow)};
}

QString ProgressChart::dayLabel(const QDate &day, const QDate &today)
{
    // The pattern "d" gives the day of the month without a leading zero, short enough for one
    // column.
    return day == today ? Loc::t(QStringLiteral("auj.")) : dateWith(QStringLiteral("d"), day);
}

QString ProgressChart::longDate(const QDate &day)
{
    return Loc::date(day, "EEEdMMM");
}

void ProgressChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const BubbleColors colors = BubbleColors::current();
    const QColor accent = OrlynColor::accent();
    const double top = 4;
    const double base = top + m_height;
    const double w = width();
    QColor line = colors.secondaryLabel;
    line.setAlphaF(0.3f);
    p.fillRect(QRectF(0, base - 1, w, 1), line);
    // With no days only the base line is drawn; going on would divide the width by zero.
    if (m_days.isEmpty())
        return;
    const double column = w / double(m_days.size());
    const QDate today = Platform::get().clock->now().toLocalTime().date();
    QFont number = font();
    number.setPointSizeF(8);
    number.setWeight(QFont::DemiBold);
    // Paints one bar upward from the base line, with its count on top. A count of zero gets a
    // faint fill and no number, whatever height the scale gives it.
    auto bar = [&](double x, qint64 v, const QColor &colour) {
        const double h = m_scale.barHeight(v);
        QColor fill = colour;
        if (v <= 0)
            fill.setAlphaF(0.15f);
        QPainterPath path;
        path.addRoundedRect(QRectF(x, base - h, kBarWidth, h), 2, 2);
        p.fillPath(path, fill);
        if (v > 0) {
            p.setPen(colour);
            p.setFont(number);
            // The number's box is 6 wider than the bar on each side, so that several digits stay
            // centred over it, and ends 1 above the bar's top.
            p.drawText(QRectF(x - 6, base - h - 12, kBarWidth + 12, 11), Qt::AlignHCenter | Qt::AlignBottom,
                       QString::number(v));
        }
    };
    QFont labelFont = font();
    labelFont.setPointSizeF(9);
    for (int i = 0; i < m_days.size(); ++i) {
        const WordLog::DayStat &d = m_days.at(i);
        // Centres the pair of bars in its column. With columns 24 wide, day 3 starts at 72, its
        // first bar at 74 and its second at 85.
        const double x0 = i * column + (column - (2 * kBarWidth + 2)) / 2;
        bar(x0, d.fresh, accent);
        bar(x0 + kBarWidth + 2, d.fav, colors.orange);
        const QDate day = d.date.date();
        QFont f = labelFont;
        f.setBold(day == today);
        p.setFont(f);
        p.setPen(day == today ? colors.label : colors.secondaryLabel);
        p.drawText(QRectF(i * column, base + 4, column, kLabelRow), Qt::AlignCenter, dayLabel(day, today));
    }
    // Drawn last so that the line lies over the bars. The scale may give no offset, and then there
    // is no line.
    if (const std::optional<double> offset = m_scale.goalOffset(m_goal)) {
        QColor orange = colors.orange;
        orange.setAlphaF(0.8f);
        QPen pen(orange, 1.5);
        // Qt counts dash lengths in pen widths, so dividing by the width of 1.5 states them in
        // pixels: 5 on, 4 off.
        pen.setDashPattern({5 / 1.5, 4 / 1.5});
        p.setPen(pen);
        const double y = base - *offset;
        p.drawLine(QPointF(0, y), QPointF(w, y));
    }
}

bool ProgressChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && !m_days.isEmpty()) {
        auto *help = static_cast<QHelpEvent *>(event);
        // Divides by the same column width as the painting. At a width of 336 with 14 days, x =
        // 100 gives day 4; x = 336 would give 14 and is held to 13, the last day.
        const int i = std::clamp(int(help->pos().x() / (double(width()) / m_days.size())), 0, int(m_days.size()) - 1);
        const WordLog::DayStat &d = m_days.at(i);
        QString counts = Loc::t(QStringLiteral("%d nouveaux · ☆ %d"));
        // Each replacement takes the first "%d" still left, so the second call finds the other
        // one: 5 and 2 give "5 nouveaux · ☆ 2". A translation must keep both marks, in this order.
        counts.replace(counts.indexOf(QStringLiteral("%d")), 2, QString::number(d.fresh));
        counts.replace(counts.indexOf(QStringLiteral("%d")), 2, QString::number(d.fav));
        QToolTip::showText(help->globalPos(), longDate(d.date.date()) + QStringLiteral(" : ") + counts, this);
        return true;
    }
    return QWidget::event(event);
}

ProgressSection::ProgressSection(WordLog &log, WordStore &store, QWidget *parent)
    : QWidget(parent), m_log(log), m_root(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("progressSection"));
    // The log is only read; the store's signal is what tells the panel that the words have
    // changed.
    connect(&store, &WordStore::wordsChanged, this, &ProgressSection::rebuild);
    rebuild();
}

QString ProgressSection::languageName(const QString &code)
{
    static const QHash<QString, QString> own{{QStringLiteral("zh"), QStringLiteral("中文")},
                                             {QStringLiteral("ja"), QStringLiteral("日本語")},
                                             {QStringLiteral("ru"), QStringLiteral("Русский")},
                                             {QStringLiteral("pl"), QStringLiteral("Polski")}};
    static const QHash<QString, QString> french{{QStringLiteral("fr"), QStringLiteral("Français")},
                                                {QStringLiteral("en"), QStringLiteral("Anglais")},
                                                {QStringLiteral("th"), QStringLiteral("Thaï")}};
    // Names in the first table are shown as written, in their own language. The others go through
    // the translation, and a code in neither table is passed to it as it is.
    if (own.contains(code))
        return own.value(code);
    return Loc::t(french.value(code, code));
}

void ProgressSection::rebuild()
{
    while (QLayoutItem *item = m_root->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            // A child may still be handling an event when this runs, so it leaves the panel at
            // once but is deleted later.
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    const BubbleColors colors = BubbleColors::current();
    UserDefaults &defaults = *Platform::get().defaults;
    // A stored 0 means the goal is switched off, so the default applies only when the key is
    // absent, not when it is zero.
    const qint64 goal = defaults.contains(QStringLiteral("dailyGoal")) ? defaults.integer(QStringLiteral("dailyGoal"))
                                                                       : WordLog::kDefaultGoal;
    m_root->addWidget(label(QStringLiteral("📊 ") + Loc::t(QStringLiteral("Progression")), 13, QFont::DemiBold,
                            colors.label));

    auto *goalRow = new QWidget;
    auto *gh = new QHBoxLayout(goalRow);
    gh->setContentsMargins(0, 0, 0, 0);
    gh->addWidget(new QLabel(QStringLiteral("🎯 ") + Loc::t(QStringLiteral("Objectif : favoris ☆ par jour"))));
    gh->addStretch(1);
    auto *stepper = new QSpinBox;
    stepper->setObjectName(QStringLiteral("goal"));
    stepper->setRange(0, 200);
    // Qt shows this text in place of the number at the range's minimum, here 0.
    stepper->setSpecialValueText(Loc::t(QStringLiteral("désactivé")));
    // The value is set before the signal is connected. In the other order, filling the field would
    // itself save the goal and queue a rebuild, which would fill a new field, and so on without
    // end.
    stepper->setValue(int(goal));
    connect(stepper, &QSpinBox::valueChanged, this, [this](int v) {
        Platform::get().defaults->setInteger(QStringLiteral("dailyGoal"), v);
        // Queued so that the spin box finishes its own signal before the rebuild takes it out of
        // the panel.
        QMetaObject::invokeMethod(this, &ProgressSection::rebuild, Qt::QueuedConnection);
    });
    gh->addWidget(stepper);
    m_root->addWidget(goalRow);

    const QStringList languages = m_log.languagesInUse();
    // Without words the panel ends here; the goal above can still be set.
    if (languages.isEmpty()) {
        QLabel *none = label(Loc::t(QStringLiteral("Les mots apparaîtront ici dès que tu en auras survolé.")), 11,
                             QFont::Normal, colors.secondaryLabel);
        none->setObjectName(QStringLiteral("noWords"));
        m_root->addWidget(none);
        return;
    }
    // A saved language that is no longer in use falls back to all languages, for this display
    // only. The setting is not changed, so the choice returns when the language does.
    const QString stored = defaults.string(QStringLiteral("progressLang"));
    const QString lang = !stored.isEmpty() && languages.contains(stored) ? stored : QString();
    // With a single language there is nothing to choose between, and no picker is built.
    if (languages.size() >= 2) {
        auto *picker = new QWidget;
        picker->setObjectName(QStringLiteral("languages"));
        // One button per language: with every language read, they wrap onto
        // further rows rather than widen the settings' tab past its window.
        auto *ph = new FlowBox(FlowBox::Kind::Flow, 6, 6, picker);
        auto *group = new QButtonGroup(picker);
        // The empty code stands for all languages. It comes first, and equals `lang` when no
        // language is picked, so that button is then checked.
        const QStringList codes = QStringList{QString()} + languages;
        for (const QString &code : codes) {
            auto *b = new QPushButton(code.isEmpty() ? Loc::t(QStringLiteral("Toutes")) : languageName(code));
            b->setCheckable(true);
            b->setChecked(code == lang);
            b->setProperty("code", code);
            group->addButton(b);
            connect(b, &QPushButton::clicked, this, [this, code] {
                Platform::get().defaults->setString(QStringLiteral("progressLang"), code);
                QMetaObject::invokeMethod(this, &ProgressSection::rebuild, Qt::QueuedConnection);
            });
            ph->addWidget(b);
        }
        m_root->addWidget(picker);
    }

    auto *tiles = new QWidget;
    tiles->setObjectName(QStringLiteral("tiles"));
    auto *th = new QHBoxLayout(tiles);
    th->setContentsMargins(0, 0, 0, 0);
    th->setSpacing(10);
    const QList<std::pair<QString, JournalFigures::Period>> periods{
        {Loc::t(QStringLiteral("Aujourd'hui")), JournalFigures::Period::Day},
        {Loc::t(QStringLiteral("7 jours")), JournalFigures::Period::Week},
        {Loc::t(QStringLiteral("30 jours")), JournalFigures::Period::Month}};
    for (const auto &[title, period] : periods) {
        // The tiles follow the chosen language; an empty `lang` is passed on as it is.
        const JournalFigures::Stats st = m_log.stats(period, lang);
        auto *tile = new QWidget;
        tile->setObjectName(QStringLiteral("tile"));
        tile->setProperty("fresh", st.fresh);
        tile->setProperty("fav", st.fav);
        auto *tv = new QVBoxLayout(tile);
        tv->setContentsMargins(12, 8, 12, 8);
        tv->addWidget(label(title, 10, QFont::Bold, colors.secondaryLabel));
        auto *numbers = new QHBoxLayout;
        numbers->setSpacing(8);
        numbers->addWidget(label(QString::number(st.fresh), 22, QFont::Bold, OrlynColor::accent()));
        numbers->addWidget(label(QStringLiteral("☆ ") + QString::number(st.fav), 15, QFont::DemiBold, colors.orange));
        numbers->addStretch(1);
        tv->addLayout(numbers);
        tile->setAttribute(Qt::WA_StyledBackground);
        tile->setStyleSheet(QStringLiteral("QWidget#tile { background: rgba(%1,%2,%3,0.08); border-radius: 10px; }")
                                .arg(colors.secondaryLabel.red())
                                .arg(colors.secondaryLabel.green())
                                .arg(colors.secondaryLabel.blue()));
        th->addWidget(tile, 1);
    }
    m_root->addWidget(tiles);

    // Here all languages are asked for with nullopt, so an empty `lang` has to be converted;
    // stats() above takes the empty string itself.
    m_root->addWidget(new ProgressChart(m_log.dayStats(14, lang.isEmpty() ? std::nullopt : std::optional<QString>(lang)),
                                        goal));

    auto *legend = new QWidget;
    legend->setObjectName(QStringLiteral("legend"));
    auto *lh = new QHBoxLayout(legend);
    lh->setContentsMargins(0, 0, 0, 0);
    lh->setSpacing(14);
    lh->addWidget(label(QStringLiteral("■ ") + Loc::t(QStringLiteral("mots nouveaux")), 10, QFont::Normal,
                        colors.secondaryLabel));
    lh->addWidget(label(QStringLiteral("■ ") + Loc::t(QStringLiteral("☆ gardés")), 10, QFont::Normal,
                        colors.secondaryLabel));
    // The goal's entry is left out when the goal is switched off.
    if (goal > 0)
        lh->addWidget(label(QStringLiteral("┄ ") + Loc::t(QStringLiteral("objectif ☆")), 10, QFont::Normal,
                            colors.secondaryLabel));
    lh->addStretch(1);
    // A streak is shown from two days on. It is asked for without a language, so picking one does
    // not narrow it as it does the tiles and the chart.
    if (const qint64 streak = m_log.streak(); streak >= 2) {
        QLabel *s = label(QStringLiteral("🔥 ") + QString::number(streak) + u' ' + Loc::t(QStringLiteral("jours d'affilée")),
                          10, QFont::Normal, colors.secondaryLabel);
        s->setObjectName(QStringLiteral("streak"));
        lh->addWidget(s);
    }
    m_root->addWidget(legend);
}
