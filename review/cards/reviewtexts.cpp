/*
 * Builds the texts that tell where a word stands in its reviews. The level, schedule and
 * next-review texts share one rule: a word leaves the six-step ladder once it is archived as known
 * or its step reaches 6, and is then described as a yearly check. Due dates go through dueText,
 * which compares local calendar days, and the caller supplies the current time.
 */
#include "reviewtexts.h"

#include "loc.h"
#include "refdate.h"
#include "reviewrhythm.h"

#include <QLocale>

namespace {

// Empty pieces are kept, so repeated spaces survive the split and join. The rest of each word is
// lowered: "déjà VU" becomes "Déjà Vu".
QString capitalizeWords(const QString &s)
{
    QStringList words = s.split(u' ');
    for (QString &w : words)
        if (!w.isEmpty())
            w = w.left(1).toUpper() + w.mid(1).toLower();
    return words.join(u' ');
}

QString firstUpper(const QString &s)
{
    return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1);
}

} // namespace

QString ReviewTexts::dueText(double when, const QDateTime &now)
{
    // Tested before the day, so a word due earlier today reads as due now and only one due later
    // today reads "aujourd'hui".
    if (when <= RefDate::fromDateTime(now))
        return Loc::t(QStringLiteral("à relire maintenant"));
    // Both moments become local before their dates are taken; 23:30 UTC already belongs to the
    // next day in a zone ahead of UTC.
    const QDateTime at = RefDate::toDateTime(when).toLocalTime();
    const QDate today = now.toLocalTime().date();
    const QDate day = at.date();
    if (day == today)
        return Loc::t(QStringLiteral("aujourd'hui"));
    // Comes before the year test, so on 31 December the next day is still "demain", while 2
    // January is shown with its year.
    if (day == today.addDays(1))
        return Loc::t(QStringLiteral("demain"));
    if (day.year() == today.year())
        return Loc::date(day, "EEEdMMM");
    return Loc::date(day, "dMMMy");
}

QString ReviewTexts::levelText(const SavedWord &w)
{
    if (w.archived != QStringLiteral("known")) {
        if (!w.reviewStep)
            return Loc::t(QStringLiteral("Nouveau : pas encore relu"));
        // A step of 6 or more falls through to the known label, even without the archive mark.
        if (*w.reviewStep < 6)
            return Loc::tf(QStringLiteral("Niveau %d sur %d"), {w.level(), 6});
    }
    return QStringLiteral("✅ ") + capitalizeWords(MasteryLevel::label(Mastery::Known));
}

QString ReviewTexts::nextReviewText(const SavedWord &w, const QDateTime &now)
{
    const double due = w.dueDate();
    if (due <= RefDate::fromDateTime(now))
        return firstUpper(Loc::t(QStringLiteral("à relire maintenant")));
    const bool onLadder = w.archived != QStringLiteral("known") && (!w.reviewStep || *w.reviewStep < 6);
    if (onLadder)
        return Loc::tf(QStringLiteral("Prochaine révision : %@"), {dueText(due, now)});
    return Loc::tf(QStringLiteral("Une fois par an pour vérifier · prochaine : %@"), {dueText(due, now)});
}

QString ReviewTexts::scheduleText(const SavedWord &w)
{
    // -1 matches no rung, so new, known and finished words show the ladder without brackets. Step
    // 2 brackets the third interval.
    int current = -1;
    if (w.archived != QStringLiteral("known") && w.reviewStep && *w.reviewStep < 6)
        current = int(*w.reviewStep);
    QStringList rungs;
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(int(ReviewRhythm::intervals[i]));
        rungs << (i == current ? u'[' + n + u']' : n);
    }
    return rungs.join(QStringLiteral(" · ")) + u' ' + Loc::t(QStringLiteral("jours")) + QStringLiteral(", ")
           + Loc::t(QStringLiteral("puis une fois par an (acquis)"));
}

QString ReviewTexts::summary(const SavedWord &w, const QDateTime &now)
{
    QString s = levelText(w) + QStringLiteral(" · ") + scheduleText(w) + u'\n' + nextReviewText(w, now);
    // A missing count and a zero both drop this part, so the dereference has a value whenever it
    // runs.
    if (w.reviews.value_or(0) > 0)
        s += QStringLiteral(" · ") + Loc::t(QStringLiteral("relu")) + QStringLiteral(" ×") + QString::number(*w.reviews);
    return s;
}

QString ReviewTexts::shortStatus(const SavedWord &w, const QDateTime &now)
{
    const Mastery m = w.mastery();
    QString s = MasteryLevel::emoji(m) + u' ' + MasteryLevel::label(m);
    if (w.isKnown() || !w.reviewStep)
        return s + QStringLiteral(" · ") + dueText(w.dueDate(), now);
    // Steps count from zero: step 2 is shown as "3/6".
    return s + QStringLiteral(" · ") + QString::number(*w.reviewStep + 1) + QStringLiteral("/6 · ")
           + dueText(w.dueDate(), now);
}

QString ReviewTexts::confidenceFace(qint64 confidence)
{
    static const QStringList faces{QStringLiteral("👀"), QStringLiteral("😣"), QStringLiteral("😕"),
                                   QStringLiteral("😐"), QStringLiteral("🙂"), QStringLiteral("😎")};
    // The clamp keeps the index within the six faces: 7 gives the last one, -2 the first.
    return faces.at(int(std::clamp<qint64>(confidence, 0, 5)));
}

ReviewTexts::Facts ReviewTexts::facts(const SavedWord &w, const QString &themeLabel)
{
    Facts f;
    const Mastery m = w.mastery();
    f.mastery = MasteryLevel::emoji(m) + u' ' + MasteryLevel::label(m);
    if (w.confidence)
        f.confidence = confidenceFace(*w.confidence) + u' ' + QString::number(*w.confidence) + QStringLiteral("/5");
    // Tested first, so a chengyu is named as such whatever its kind label; an unlisted label ends
    // up as "Mot".
    if (w.isChengyu())
        f.kind = QStringLiteral("📜 ") + Loc::t(QStringLiteral("Chengyu"));
    else if (w.kindLabel() == QLatin1String("phrase"))
        f.kind = Loc::t(QStringLiteral("Phrase"));
    else if (w.kindLabel() == QLatin1String("structure"))
        f.kind = Loc::t(QStringLiteral("Structure"));
    else
        f.kind = Loc::t(QStringLiteral("Mot"));
    const QDateTime added = RefDate::toDateTime(w.date);
    // An invalid date leaves the field as it was constructed.
    if (added.isValid())
        f.added = Loc::t(QStringLiteral("ajouté le")) + u' '
                  + QLocale(Loc::localeId()).toString(added.toLocalTime().date(), QLocale::ShortFormat);
    if (w.theme)
        f.theme = QStringLiteral("· ") + themeLabel;
    if (w.reviews.value_or(0) > 0)
        f.reviews = QStringLiteral("· ") + Loc::t(QStringLiteral("relu")) + QStringLiteral(" ×") + QString::number(*w.reviews);
    return f;
}

QString ReviewTexts::cutLabel(bool isLong)
{
    QString s = QStringLiteral("✂️ ") + Loc::t(QStringLiteral("Couper la phrase"));
    if (isLong)
        s += QStringLiteral(" (") + Loc::t(QStringLiteral("longue")) + u')';
    return s;
}
