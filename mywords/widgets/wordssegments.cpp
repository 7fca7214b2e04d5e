#include "wordssegments.h"

#include "loc.h"
#include "practicelist.h"
#include "wordssettingswindow.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// A view another subsystem fills: its name, and nothing else to do.
QWidget *placeholder(const QString &objectName, const QString &title, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(objectName);
    auto *layout = new QVBoxLayout(w);
    auto *label = new QLabel(title, w);
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(false);
    layout->addStretch();
    layout->addWidget(label);
    layout->addStretch();
    return w;
}

} // namespace

QWidget *WordsSegments::make(Segment segment, QWidget *parent)
{
    switch (segment) {
    case Segment::Review:
        return placeholder(QStringLiteral("reviewSegment"), QStringLiteral("🔁 ") + Loc::t(QStringLiteral("Ruzera")),
                           parent);
    case Segment::Seen:
        return placeholder(QStringLiteral("seenSegment"), QStringLiteral("👁 ") + Loc::t(QStringLiteral("Vus")), parent);
    case Segment::Chengyu:
        return placeholder(QStringLiteral("chengyuSegment"), QStringLiteral("📜 ") + Loc::t(QStringLiteral("Chengyu")),
                           parent);
    case Segment::Highlights:
        return placeholder(QStringLiteral("highlightsSegment"),
                           QStringLiteral("📌 ") + Loc::t(QStringLiteral("Surlignés")), parent);
    case Segment::AllWords:
        break;
    }
    return nullptr;
}

QWidget *WordsSegments::makeReviewStartCard(qint64 count, QWidget *parent)
{
    return placeholder(QStringLiteral("reviewStartCard"),
                       QStringLiteral("🔁 ") + Loc::tf(QStringLiteral("%d cartes à revoir aujourd'hui"), {count}), parent);
}

QWidget *WordsSegments::makeProgressSection(QWidget *parent)
{
    return placeholder(QStringLiteral("progressSection"), Loc::t(QStringLiteral("Progression")), parent);
}

void WordsSegments::practise(const QList<QUuid> &ids)
{
    PracticeList::set(ids);
}

void WordsSegments::openWordsTab()
{
    WordsSettingsWindow::show();
}
