#include "learnchecks.h"

#include "flowbox.h"
#include "languagepages.h"
#include "languagerowviews.h"
#include "settings.h"

#include <QCheckBox>

LearnChecks::LearnChecks(QWidget *parent) : QWidget(parent)
{
    // As many boxes on a line as the width holds: seven language names do
    // not fit one line of a narrow window in every interface language.
    auto *row = new FlowBox(FlowBox::Kind::Wrap, 10, 6, this);
    row->setContentsMargins(0, 0, 0, 0);
    Settings &s = Settings::shared();
    for (const LanguagePages::Language &l : LanguagePages::table(s)) {
        auto *box = new LearnToggle(l.label, l.code, this);
        box->setObjectName(QStringLiteral("learn-") + l.code);
        row->addWidget(box);
        m_boxes << qMakePair(l.code, static_cast<QCheckBox *>(box));
    }
}

QCheckBox *LearnChecks::box(const QString &code) const
{
    for (const auto &[c, box] : m_boxes)
        if (c == code)
            return box;
    return nullptr;
}
