#include "learnchecks.h"

#include "languagepages.h"
#include "languagerowviews.h"
#include "settings.h"

#include <QCheckBox>
#include <QHBoxLayout>

LearnChecks::LearnChecks(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    Settings &s = Settings::shared();
    for (const LanguagePages::Language &l : LanguagePages::table(s)) {
        auto *box = new LearnToggle(l.label, l.code, this);
        box->setObjectName(QStringLiteral("learn-") + l.code);
        row->addWidget(box);
        m_boxes << qMakePair(l.code, static_cast<QCheckBox *>(box));
    }
    row->addStretch(1);
}

QCheckBox *LearnChecks::box(const QString &code) const
{
    for (const auto &[c, box] : m_boxes)
        if (c == code)
            return box;
    return nullptr;
}
